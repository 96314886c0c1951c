// libFuzzer target: arbitrary bytes as vexorad-worksheet's arguments, one a NUL-ended piece.
// What the parser accepts must be a sheet the tool can write, to the file named.
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/worksheet_arguments.h"
#include "gui/i18n/languages.h"
#include "riddle/levels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> pieces{"vexorad-worksheet"};
    std::string piece;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += char(data[i]);
        }
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    QStringList arguments;
    std::vector<char*> argv;
    for (std::string& p : pieces) {
        arguments << QString::fromLocal8Bit(p.c_str());
        argv.push_back(p.data());
    }
    TWorksheetOptions options;
    QString output;
    QString language;
    if (ParseWorksheetArguments(arguments, options, output, language) != TParse::Run) {
        return 0;
    }
    const bool sound =
        options.level >= riddle::kFirstLevel && options.level <= riddle::kLastLevel &&
        options.count >= 1 && options.count <= kMaxWorksheetRiddles &&
        options.perPage >= kFewestRiddlesPerPage && options.perPage <= kMostRiddlesPerPage &&
        (options.shapes || options.colors) && !output.isEmpty() && IsLanguage(language);
    // The bytes written to are those of the name the parser read, where that name is text.
    const std::string bytes = OutputBytes(int(argv.size()), argv.data());
    const bool sameName = QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size())) == output;
    if (!sound || !sameName) {
        std::abort();
    }
    return 0;
}
