// The game's features and the loop that attaches them, built in or loaded, the same way.
#include "gui/window/features.h"

#include <QFileInfo>
#include <QPluginLoader>
#include <cstring>

#include "gui/base/class_book_path.h"
#include "gui/base/module_finder.h"
#include "gui/base/module_names.h"
#include "gui/game/game_module.h"
#include "gui/window/class_book_door.h"

// The built-in features' static plugins, each in its own room.
Q_IMPORT_PLUGIN(TReadingModule)
Q_IMPORT_PLUGIN(TTeachingModule)
Q_IMPORT_PLUGIN(TTouchPadModule)
Q_IMPORT_PLUGIN(TWorksheetModule)
Q_IMPORT_PLUGIN(TSheetRiddleModule)
Q_IMPORT_PLUGIN(THowToPlayModule)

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
    {"TReadingModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation},
    {"TTeachingModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation},
    {"TTouchPadModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation},
    {"TWorksheetModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation},
    {"TSheetRiddleModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation},
    {"THowToPlayModule", TFeatureFrom::BuiltIn, TFeatureJoins::AtCreation},
    {kClassBookModule, TFeatureFrom::File, TFeatureJoins::AfterFirstFrame, &ClassWasSetUp,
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
    for (QObject* instance : QPluginLoader::staticInstances()) {
        if (std::strcmp(instance->metaObject()->className(), feature.name) == 0) {
            return qobject_cast<IGameModule*>(instance);
        }
    }
    return nullptr;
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
