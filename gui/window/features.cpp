// The game's features and the loop that attaches them, built in or loaded, the same way.
#include "gui/window/features.h"

#include <QFileInfo>

#include "gui/base/class_book_path.h"
#include "gui/base/module_finder.h"
#include "gui/base/module_names.h"
#include "gui/game/game_module.h"
#include "gui/window/class_book_door.h"

// The built-in features' static plugins, each in its own room.
VEXORAD_BUILT_IN_FEATURE(TReadingModule)
VEXORAD_BUILT_IN_FEATURE(TTeachingModule)
VEXORAD_BUILT_IN_FEATURE(TTouchPadModule)
VEXORAD_BUILT_IN_FEATURE(TWorksheetModule)
VEXORAD_BUILT_IN_FEATURE(TSheetRiddleModule)
VEXORAD_BUILT_IN_FEATURE(THowToPlayModule)

namespace {

// A class was set up on this computer: the book is read and its players asked at once. One look
// at the file's name, which is not opened here.
bool ClassWasSetUp() {
    return QFileInfo::exists(ClassBookPath());
}

// No class was set up: the class book's items stand in for it, if its module is installed.
void ClassBookDoor(IGameHost& host, const TFeature& feature) {
    if (!GameModules().Where(feature.name).isEmpty()) {
        new TClassBookDoor(host, [&feature] { return FeatureModule(feature); });
    }
}

// Built in, they join as the window is made, so that its first frame is what it always was: the
// items and the places they had. Reading aloud comes first, beside the language; the digit pad
// after it.
constexpr TFeature kFeatures[] = {
    {"TReadingModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation,
     &qt_static_plugin_TReadingModule},
    {"TTeachingModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation,
     &qt_static_plugin_TTeachingModule},
    {"TTouchPadModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation,
     &qt_static_plugin_TTouchPadModule},
    {"TWorksheetModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation,
     &qt_static_plugin_TWorksheetModule},
    {"TSheetRiddleModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation,
     &qt_static_plugin_TSheetRiddleModule},
    {"THowToPlayModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation,
     &qt_static_plugin_THowToPlayModule},
    {kClassBookModule, TFeatureFrom::File, TFeatureJoins::AfterFirstFrame, nullptr, &ClassWasSetUp,
     &ClassBookDoor},
};

}  // namespace

std::span<const TFeature> GameFeatures() {
    return kFeatures;
}

IGameModule* FeatureModule(const TFeature& feature) {
    if (feature.from == TFeatureFrom::File) {
        return LoadModule<IGameModule>(feature.name);
    }
    return feature.plugin ? qobject_cast<IGameModule*>(feature.plugin().instance()) : nullptr;
}

void AttachFeatures(std::span<const TFeature> table, TFeatureJoins when, IGameHost& host) {
    for (const TFeature& feature : table) {
        if (feature.joins != when) {
            continue;
        }
        if (feature.wanted && !feature.wanted()) {
            if (feature.door) {
                feature.door(host, feature);
            }
        } else if (IGameModule* module = FeatureModule(feature)) {
            module->Attach(host);
        }
    }
}
