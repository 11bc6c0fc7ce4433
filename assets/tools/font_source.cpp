/*
 * Reads the font's text line by line and sorts each line by its keyword into a guide or a glyph.
 * Guides are kept under one-character names, and a glyph line looks its crossings up among them,
 * so a guide must stand above the glyphs that use it. HintedLine then turns neighbouring crossings
 * into strokes.
 */
#include "assets/tools/font_source.h"

#include <map>
#include <sstream>

#include "assets/tools/hinting.h"

namespace {

class FontCompiler {
public:
    // Characters that the source leaves out still get the design box, with no strokes.
    explicit FontCompiler(PTK_Glyphs& glyphs) : Glyphs(glyphs) { Glyphs.fill({{}, DesignBox, {}}); }

    bool Line(const std::string& text) {
        std::istringstream words(text);
        std::string keyword, name;
        if (!(words >> keyword) || keyword[0] == '#') return true;
        if (!(words >> name) || name.size() != 1) return false;

        const unsigned char code = name[0];
        if (keyword == "column") return ReadGuide(words, Columns[code]);
        if (keyword == "row") return ReadGuide(words, Rows[code]);
        // The range test must stand before ReadPaths, because its argument already indexes Glyphs.
        return keyword == "glyph" && code < GlyphCount && ReadPaths(words, Glyphs[code]);
    }

private:
    static bool ReadGuide(std::istream& words, Guide& guide) {
        for (int& pixel : guide.Pixels) words >> pixel;
        return words && guide.IsPossible();
    }

    bool ReadPaths(std::istream& words, PTK_Glyph& glyph) const {
        std::vector<std::vector<Crossing>> paths(1);
        for (std::string word; words >> word;) {
            if (word == "|") {
                paths.emplace_back();
            } else if (word.size() == 2 && Columns.contains(word[0]) && Rows.contains(word[1])) {
                paths.back().push_back({Columns.at(word[0]), Rows.at(word[1])});
            } else {
                return false;
            }
        }
        // Strokes are added only once the whole line has been read, so a wrong word leaves the
        // glyph as it was. A path of one crossing becomes a dot, and one of four becomes three
        // strokes.
        for (const auto& path : paths) {
            if (path.size() == 1) glyph.Strokes.push_back(HintedLine(path[0], path[0]));
            for (std::size_t i = 1; i < path.size(); ++i)
                glyph.Strokes.push_back(HintedLine(path[i - 1], path[i]));
        }
        return true;
    }

    PTK_Glyphs& Glyphs;
    std::map<char, Guide> Columns, Rows;
};

}  // namespace

int CompileFont(std::istream& source, PTK_Glyphs& glyphs) {
    FontCompiler compiler(glyphs);
    int number = 1;
    for (std::string line; std::getline(source, line); ++number)
        if (!compiler.Line(line)) return number;
    return 0;
}
