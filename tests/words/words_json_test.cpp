// vexorad-words-written: the written working of fixed riddles through the words room and the
// JSON catalogue, with no Qt: compared by words_from_json_LANG with what the desktop prints.
//
// Usage: vexorad-words-written [CATALOGUE.json]   (none: the source language)
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/words/written_words.h"
#include "words/json_catalogue.h"

namespace {

// No words for numbers: the written texts never ask for them.
class TNoSpeller final : public words::ISpeller {
public:
    std::optional<std::string> Spelled(int, std::string_view, std::string_view) const override {
        return std::nullopt;
    }
};

}  // namespace

int main(int argc, char** argv) {
    words::TJsonCatalogue catalogue;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        std::stringstream json;
        json << in.rdbuf();
        std::optional<words::TJsonCatalogue> read = words::TJsonCatalogue::Parse(json.str());
        if (!in || !read) {
            std::fprintf(stderr, "%s: %s is not a catalogue\n", argv[0], argv[1]);
            return 1;
        }
        catalogue = std::move(*read);
    }
    const TNoSpeller speller;
    PrintWritten({argc > 1 ? catalogue.Language() : std::string(words::kSourceLanguage), &catalogue,
                  &speller},
                 stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
