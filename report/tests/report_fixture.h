// What the report tests share: beams, one part of the report written into a document of its
// own, and the pieces of the document body that a text of the report becomes.
#pragma once

#include "uDocx.h"
#include "uFiles.h"
#include "uOmml.h"
#include "uReport.h"
#include "uText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

inline TInput ExampleBeam() {
    TInput input;
    SetDefaults(input);
    return input;
}

// A pretensioned beam of eight strand layers and six point loads, exposure class XC2–XC4, that
// cracks under the frequent combination.
inline TInput PretensionedBeam() {
    TInput input = ExampleBeam();
    input.Mode = true;
    input.RSup = 1.05;
    input.RInf = 0.95;
    input.TendonCount = 8;
    for (int k = 0; k < 8; ++k) {
        input.Tendons[k] = TTendon{2, 60.0 + 40 * k, 0};
    }
    input.Sig0 = 1000;
    input.LoadCount = 6;
    for (int j = 0; j < 6; ++j) {
        input.Loads[j] = TPointLoad{4.0 * (j + 1), 60, 40};
    }
    input.Psi2 = 0.3;
    input.Expo = 1;
    return input;
}

// A pretensioned beam far too weak for its load (exposure class XC2–XC4): bending, the tendon
// stress, decompression, the struts at the support, the stirrups' ratio and spacing all fail;
// the struts of the web-flange shear pass. The same beam as the command line's
// report_failing_pretensioned.vlm.
inline TInput FailingPretensionedBeam() {
    TInput input = ExampleBeam();
    input.Projekt = "Most – provjera";
    input.Nosac = "Nosač P1, adhezijski prednapet";
    input.Mode = true;
    input.Expo = 1;
    input.L = 30;
    input.QK = 45;
    input.DG = 12;
    input.Psi2 = 0.3;
    input.Sw = 1200;
    input.DiaSw = 6;
    input.Bw = 160;
    input.Hf = 100;
    input.TendonCount = 2;
    input.Tendons[0] = TTendon{6, 60, 0};
    input.Tendons[1] = TTendon{6, 110, 0};
    return input;
}

inline TResults Calculated(const TInput& input) {
    TResults results;
    Calculate(input, results);
    EXPECT_EQ(results.Error, "");
    return results;
}

using TWriterFn = void (*)(TReportContext&, const TInput&, const TResults&);

// The body XML of a package that holds what the writers appended, in order; figures go to a
// scratch folder. The package is saved and read back, so the body is what a reader gets.
inline std::string BodyOf(const std::vector<TWriterFn>& writers, const TInput& in,
                          const TResults& res) {
    const TScratchFolder scratch;
    TDocx doc("F");
    TReportContext ctx{doc, scratch.Path(), "05.03.2024."};
    for (const TWriterFn write : writers) {
        write(ctx, in, res);
    }
    const std::filesystem::path package = scratch / "p.xml";
    doc.SaveToFile(package);
    const std::string text = ReadWholeFile(package);
    const std::size_t from = text.find("<w:body>");
    const std::size_t to = text.find("<w:sectPr>");
    EXPECT_NE(from, std::string::npos);
    EXPECT_NE(to, std::string::npos);
    return text.substr(from + 8, to - from - 8);
}

inline std::string BodyOf(TWriterFn writer, const TInput& in, const TResults& res) {
    return BodyOf(std::vector<TWriterFn>{writer}, in, res);
}

// A display equation of the formula.
inline std::string Eq(const std::string& formula) {
    return "<m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
           TexToOmml(formula) + "</m:oMath></m:oMathPara>";
}

// A paragraph of rich text.
inline std::string Par(const std::string& richText) {
    return "<w:p>" + TDocx::RichRuns(richText, false) + "</w:p>";
}

// The text of the runs and formula runs inside a node, in document order.
inline std::string TextOf(const pugi::xml_node& node) {
    pugi::xpath_node_set runs = node.select_nodes(".//w:t | .//m:t");
    runs.sort();
    std::string text;
    for (const pugi::xpath_node& t : runs) {
        text += t.node().text().get();
    }
    return text;
}

// The texts of the paragraphs of a body, one per paragraph (formulas as their plain text).
inline std::vector<std::string> ParagraphTexts(const std::string& body) {
    pugi::xml_document doc;
    const std::string wrapped =
        "<r xmlns:w=\"w\" xmlns:m=\"m\" xmlns:r=\"r\" xmlns:wp=\"wp\">" + body + "</r>";
    EXPECT_TRUE(doc.load_buffer(wrapped.data(), wrapped.size()));
    std::vector<std::string> texts;
    for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
        std::string text;
        text = TextOf(p.node());
        texts.push_back(text);
    }
    return texts;
}

// The rows of every table of a body, each row as its cell texts.
inline std::vector<std::vector<std::vector<std::string>>> Tables(const std::string& body) {
    pugi::xml_document doc;
    const std::string wrapped =
        "<r xmlns:w=\"w\" xmlns:m=\"m\" xmlns:r=\"r\" xmlns:wp=\"wp\">" + body + "</r>";
    EXPECT_TRUE(doc.load_buffer(wrapped.data(), wrapped.size()));
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const pugi::xpath_node& tbl : doc.select_nodes("//w:tbl")) {
        auto& rows = tables.emplace_back();
        for (const pugi::xpath_node& tr : tbl.node().select_nodes("w:tr")) {
            auto& cells = rows.emplace_back();
            for (const pugi::xpath_node& tc : tr.node().select_nodes("w:tc")) {
                cells.push_back(TextOf(tc.node()));
            }
        }
    }
    return tables;
}

// The headings of a body in order, each as its level and text.
inline std::vector<std::pair<int, std::string>> Headings(const std::string& body) {
    pugi::xml_document doc;
    const std::string wrapped =
        "<r xmlns:w=\"w\" xmlns:m=\"m\" xmlns:r=\"r\" xmlns:wp=\"wp\">" + body + "</r>";
    EXPECT_TRUE(doc.load_buffer(wrapped.data(), wrapped.size()));
    std::vector<std::pair<int, std::string>> headings;
    for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
        const std::string style =
            p.node().child("w:pPr").child("w:pStyle").attribute("w:val").value();
        if (style == "Heading1" || style == "Heading2") {
            headings.emplace_back(style.back() - '0', TextOf(p.node()));
        }
    }
    return headings;
}

// The texts of the headings of one level, in order.
inline std::vector<std::string> HeadingTexts(const std::string& body, int level) {
    std::vector<std::string> texts;
    for (const auto& [headingLevel, text] : Headings(body)) {
        if (headingLevel == level) {
            texts.push_back(text);
        }
    }
    return texts;
}

inline bool HasHeading(const std::string& body, int level, const std::string& text) {
    const auto headings = Headings(body);
    return std::find(headings.begin(), headings.end(), std::pair(level, text)) != headings.end();
}

inline bool Contains(const std::string& body, const std::string& piece) {
    return body.find(piece) != std::string::npos;
}

// Whether the plain text of some paragraph (formulas as their characters) contains the piece.
inline bool TextContains(const std::string& body, const std::string& piece) {
    for (const std::string& text : ParagraphTexts(body)) {
        if (text.find(piece) != std::string::npos) {
            return true;
        }
    }
    return false;
}

inline std::size_t CountOf(const std::string& body, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t pos = body.find(piece); pos != std::string::npos;
         pos = body.find(piece, pos + piece.size())) {
        ++n;
    }
    return n;
}

} // namespace velmora
