// The features that join the game window: one table of them, and the one loop that attaches them.
#pragma once

#include <QtPlugin>
#include <span>

class IGameHost;
class IGameModule;

// Where a feature's IGameModule comes from: a static plugin linked into the program, or a module
// file that TModuleFinder finds.
enum class TFeatureFrom { BuiltIn, File };

// A built-in feature's static plugin: Q_PLUGIN_METADATA in a source compiled with QT_STATICPLUGIN
// (vexorad_built_in in CMake) makes it.
using TStaticPlugin = const QStaticPlugin (*)();
// Declares the static plugin of the built-in feature CLASS for a table. Unlike Q_IMPORT_PLUGIN it
// leaves the plugin off Qt's own list, whose every plugin's metadata each of Qt's plugin lookups
// at start (the platform, the input context, the image formats, ...) parses again: half a million
// instructions of the game's start for six plugins that only the table asks for.
#define VEXORAD_BUILT_IN_FEATURE(CLASS) extern const QStaticPlugin qt_static_plugin_##CLASS();

// When a feature joins: as the window is made, so that its first frame already has it, or once
// the first frame is shown (or on first use behind a door), so that its library costs the start
// nothing.
enum class TFeatureJoins { AtCreation, AfterFirstFrame };

struct TFeature {
    // Built in: the plugin's class name; a file: its name without ".so".
    const char* name;
    TFeatureFrom from;
    TFeatureJoins joins;
    // Built in: its static plugin (VEXORAD_BUILT_IN_FEATURE).
    TStaticPlugin plugin = nullptr;
    // Whether the feature is wanted when its time comes; null: always. Where it is not, `door`
    // (when given) stands in for it until the player asks for it, and then attaches it through
    // FeatureModule.
    bool (*wanted)() = nullptr;
    void (*door)(IGameHost& host, const TFeature& feature) = nullptr;
};

// The game's features, in the order they join: the order of their menu items and of their parts
// below the board.
std::span<const TFeature> GameFeatures();

// `feature`'s module: its static plugin, or its module file loaded; null without it (a missing
// file is noted on stderr by the finder).
IGameModule* FeatureModule(const TFeature& feature);

// Attaches to `host` each feature of `table` that joins `when`, in the table's order, the built-in
// and the loaded ones alike; a feature not wanted gets its door.
void AttachFeatures(std::span<const TFeature> table, TFeatureJoins when, IGameHost& host);
