// The features that join the game window: one table of them, and the one loop that attaches them.
#pragma once

#include <span>

class IGameHost;
class IGameModule;

// Where a feature's IGameModule comes from: a static plugin linked into the program, or a module
// file that TModuleFinder finds.
enum class TFeatureFrom { BuiltIn, File };

// When a feature joins: as the window is made, so that its first frame already has it, or once
// the first frame is shown (or on first use behind a door), so that its library costs the start
// nothing.
enum class TFeatureJoins { AtCreation, AfterFirstFrame };

struct TFeature {
    // Built in: the plugin's class name (Q_IMPORT_PLUGIN's); a file: its name without ".so".
    const char* name;
    TFeatureFrom from;
    TFeatureJoins joins;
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
