// The single-file (flat OPC) package: relationships, document, footer, styles and the pictures
// as base64, written in this order. Each part is a short function over the XML writer.
#include "base64.h"
#include "ooxml_names.h"
#include "uDocx.h"
#include "uFiles.h"
#include "uText.h"
#include "uXml.h"

#include <algorithm>

namespace velmora {
namespace {

// A full block of 57 bytes gives a base64 line of 76 characters.
constexpr std::size_t Base64BlockBytes = 57;
constexpr std::size_t BlocksPerRead = 1024;

// The picture as base64 lines ended by CR LF; it is streamed, never loaded whole. Every line
// but the last has 76 characters, and an empty file writes nothing.
void WriteBase64File(TFileWriter& file, const std::filesystem::path& path) {
    TFileReader picture(path, TLinks::NoFollow);
    std::string chunk(Base64BlockBytes * BlocksPerRead, '\0');
    while (true) {
        const std::size_t n = picture.Read(chunk.data(), chunk.size());
        for (std::size_t at = 0; at < n; at += Base64BlockBytes) {
            const std::size_t block = std::min(Base64BlockBytes, n - at);
            file.Write(docx::Base64Encode(std::string_view(chunk).substr(at, block)));
            file.Write("\r\n");
        }
        if (n < chunk.size()) {
            return;
        }
    }
}

// <pkg:part pkg:name=… pkg:contentType=…><pkg:xmlData>, closed by EndXmlPart.
void StartXmlPart(TXmlWriter& w, std::string_view name, std::string_view contentType) {
    w.Start("pkg:part").Attribute("pkg:name", name).Attribute("pkg:contentType", contentType);
    w.Start("pkg:xmlData");
}

void EndXmlPart(TXmlWriter& w) {
    w.End().End();
}

void Relationship(TXmlWriter& w, std::string_view id, std::string_view type,
                  std::string_view target) {
    w.Empty("Relationship").Attribute("Id", id).Attribute("Type", type);
    w.Attribute("Target", target);
}

void PackageRelationships(TXmlWriter& w) {
    StartXmlPart(w, "/_rels/.rels", ooxml::CtRelationships);
    w.Start("Relationships").Attribute("xmlns", ooxml::NsPackageRelationships);
    Relationship(w, "rId1", ooxml::RelOfficeDocument, "word/document.xml");
    w.End();
    EndXmlPart(w);
}

void DocumentRelationships(TXmlWriter& w, std::size_t pictures) {
    StartXmlPart(w, "/word/_rels/document.xml.rels", ooxml::CtRelationships);
    w.Start("Relationships").Attribute("xmlns", ooxml::NsPackageRelationships);
    Relationship(w, "rIdSt", ooxml::RelStyles, "styles.xml");
    Relationship(w, "rIdFt", ooxml::RelFooter, "footer1.xml");
    for (std::size_t n = 1; n <= pictures; ++n) {
        const std::string id = IntText(static_cast<long long>(n));
        Relationship(w, "rIdImg" + id, ooxml::RelImage, "media/image" + id + ".emf");
    }
    w.End();
    EndXmlPart(w);
}

// Everything of the document part before the body's content; `TXmlWriter` keeps the open
// elements, so the same writer closes them after the body.
void StartDocument(TXmlWriter& w) {
    StartXmlPart(w, "/word/document.xml", ooxml::CtDocument);
    w.Start("w:document").Attribute("xmlns:w", ooxml::NsWordprocessingML);
    w.Attribute("xmlns:m", ooxml::NsMath).Attribute("xmlns:r", ooxml::NsRelationships);
    w.Attribute("xmlns:wp", ooxml::NsWordprocessingDrawing);
    w.Start("w:body");
}

// A4 portrait; margins 22, 20, 20 and 25 mm, header and footer 10 mm.
void EndDocument(TXmlWriter& w) {
    w.Start("w:sectPr");
    w.Empty("w:footerReference").Attribute("w:type", "default").Attribute("r:id", "rIdFt");
    w.Empty("w:pgSz").Attribute("w:w", "11906").Attribute("w:h", "16838");
    w.Empty("w:pgMar").Attribute("w:top", "1247").Attribute("w:right", "1134");
    w.Attribute("w:bottom", "1134").Attribute("w:left", "1418").Attribute("w:header", "567");
    w.Attribute("w:footer", "567").Attribute("w:gutter", "0");
    w.End();       // w:sectPr
    w.End().End(); // w:body, w:document
    EndXmlPart(w);
}

// A run of the footer's 8 pt text; the caller fills it and closes it.
void StartSmallRun(TXmlWriter& w) {
    w.Start("w:r").Start("w:rPr").Empty("w:sz").Attribute("w:val", "16");
    w.End();
}

void PreservedText(TXmlWriter& w, std::string_view element, std::string_view text) {
    w.Start(element).Attribute("xml:space", "preserve").Text(text).End();
}

void FieldChar(TXmlWriter& w, std::string_view type) {
    StartSmallRun(w);
    w.Empty("w:fldChar").Attribute("w:fldCharType", type);
    w.End();
}

// One 8 pt paragraph: the footer text, a right tab at the text width, "Stranica " and the page
// field, which shows 1 until Word updates it.
void FooterPart(TXmlWriter& w, std::string_view footer) {
    StartXmlPart(w, "/word/footer1.xml", ooxml::CtFooter);
    w.Start("w:ftr").Attribute("xmlns:w", ooxml::NsWordprocessingML);
    w.Start("w:p").Start("w:pPr").Start("w:tabs");
    w.Empty("w:tab").Attribute("w:val", "right").Attribute("w:pos", "9354");
    w.End().End(); // w:tabs, w:pPr
    StartSmallRun(w);
    PreservedText(w, "w:t", footer);
    w.End();
    StartSmallRun(w);
    w.Empty("w:tab");
    PreservedText(w, "w:t", "Stranica ");
    w.End();
    FieldChar(w, "begin");
    StartSmallRun(w);
    PreservedText(w, "w:instrText", " PAGE ");
    w.End();
    FieldChar(w, "separate");
    StartSmallRun(w);
    w.Start("w:t").Text("1").End();
    w.End();
    FieldChar(w, "end");
    w.End().End(); // w:p, w:ftr
    EndXmlPart(w);
}

void ValElement(TXmlWriter& w, std::string_view name, std::string_view value) {
    w.Empty(name).Attribute("w:val", value);
}

void Spacing(TXmlWriter& w, std::string_view before, std::string_view after) {
    w.Empty("w:spacing").Attribute("w:before", before).Attribute("w:after", after);
}

// A paragraph style based on Normal; the callers write its paragraph and run properties.
template <typename TParagraph, typename TRun>
void ParaStyle(TXmlWriter& w, std::string_view id, std::string_view name, TParagraph paragraph,
               TRun run) {
    w.Start("w:style").Attribute("w:type", "paragraph").Attribute("w:styleId", id);
    ValElement(w, "w:name", name);
    ValElement(w, "w:basedOn", "Normal");
    ValElement(w, "w:next", "Normal");
    w.Empty("w:qFormat");
    w.Start("w:pPr");
    paragraph();
    w.End().Start("w:rPr");
    run();
    w.End().End();
}

void HeadingStyle(TXmlWriter& w, int level, std::string_view before, std::string_view after,
                  std::string_view colour, std::string_view size) {
    const std::string n = IntText(level);
    ParaStyle(
        w, "Heading" + n, "heading " + n,
        [&] {
            w.Empty("w:keepNext");
            Spacing(w, before, after);
            ValElement(w, "w:outlineLvl", IntText(level - 1));
        },
        [&] {
            w.Empty("w:b");
            ValElement(w, "w:color", colour);
            ValElement(w, "w:sz", size);
        });
}

// The contents entries of levels 1 and 2, as Word names them ("toc 1", "toc 2"): level 2
// indented, the page number right-aligned at the text width after dot leaders.
void TocStyle(TXmlWriter& w, int level) {
    const std::string n = IntText(level);
    w.Start("w:style").Attribute("w:type", "paragraph").Attribute("w:styleId", "TOC" + n);
    ValElement(w, "w:name", "toc " + n);
    ValElement(w, "w:basedOn", "Normal");
    ValElement(w, "w:next", "Normal");
    w.Start("w:pPr").Start("w:tabs");
    w.Empty("w:tab").Attribute("w:val", "right").Attribute("w:leader", "dot");
    w.Attribute("w:pos", IntText(TextWidthTwips));
    w.End();
    // A chapter's entries stay together under a little space; all 40-odd entries fit on a page.
    w.Empty("w:spacing").Attribute("w:before", level == 1 ? "80" : "0").Attribute("w:after", "0");
    if (level > 1) {
        w.Empty("w:ind").Attribute("w:left", "220");
    }
    w.End().End();
}

void CellMargin(TXmlWriter& w, std::string_view edge, std::string_view width) {
    w.Empty(edge).Attribute("w:w", width).Attribute("w:type", "dxa");
}

void StylesPart(TXmlWriter& w) {
    StartXmlPart(w, "/word/styles.xml", ooxml::CtStyles);
    w.Start("w:styles").Attribute("xmlns:w", ooxml::NsWordprocessingML);

    w.Start("w:docDefaults").Start("w:rPrDefault").Start("w:rPr");
    w.Empty("w:rFonts").Attribute("w:ascii", "Calibri").Attribute("w:hAnsi", "Calibri");
    w.Attribute("w:cs", "Calibri");
    ValElement(w, "w:sz", "21");
    ValElement(w, "w:lang", "hr-HR");
    w.End().End().Start("w:pPrDefault").Start("w:pPr");
    w.Empty("w:spacing").Attribute("w:after", "100").Attribute("w:line", "264");
    w.Attribute("w:lineRule", "auto");
    w.End().End().End(); // w:pPr, w:pPrDefault, w:docDefaults

    w.Start("w:style").Attribute("w:type", "paragraph").Attribute("w:default", "1");
    w.Attribute("w:styleId", "Normal");
    ValElement(w, "w:name", "Normal");
    w.Empty("w:qFormat");
    w.End();

    HeadingStyle(w, 1, "320", "120", "1F3864", "30");
    HeadingStyle(w, 2, "220", "80", "2F5496", "25");
    ParaStyle(
        w, "Caption", "caption",
        [&] {
            Spacing(w, "40", "160");
            ValElement(w, "w:jc", "center");
        },
        [&] {
            w.Empty("w:i");
            ValElement(w, "w:sz", "19");
        });

    TocStyle(w, 1);
    TocStyle(w, 2);

    w.Start("w:style").Attribute("w:type", "table").Attribute("w:default", "1");
    w.Attribute("w:styleId", "TableNormal");
    ValElement(w, "w:name", "Normal Table");
    w.Start("w:tblPr");
    w.Empty("w:tblInd").Attribute("w:w", "0").Attribute("w:type", "dxa");
    w.Start("w:tblCellMar");
    CellMargin(w, "w:top", "0");
    CellMargin(w, "w:left", "108");
    CellMargin(w, "w:bottom", "0");
    CellMargin(w, "w:right", "108");
    w.End().End().End(); // w:tblCellMar, w:tblPr, w:style

    w.Start("w:style").Attribute("w:type", "table").Attribute("w:styleId", "TableGrid");
    ValElement(w, "w:name", "Table Grid");
    ValElement(w, "w:basedOn", "TableNormal");
    w.Start("w:tblPr").Start("w:tblBorders");
    for (const std::string_view edge : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        w.Empty("w:" + std::string(edge)).Attribute("w:val", "single").Attribute("w:sz", "4");
        w.Attribute("w:space", "0").Attribute("w:color", "808080");
    }
    w.End().End().End(); // w:tblBorders, w:tblPr, w:style

    w.End(); // w:styles
    EndXmlPart(w);
}

// Picture N's part, its base64 text streamed from the file between the tags.
void PicturePart(TXmlWriter& w, TFileWriter& file, std::size_t n,
                 const std::filesystem::path& picture) {
    w.Start("pkg:part");
    w.Attribute("pkg:name", "/word/media/image" + IntText(static_cast<long long>(n)) + ".emf");
    w.Attribute("pkg:contentType", ooxml::CtEmf).Attribute("pkg:compression", "store");
    w.Start("pkg:binaryData");
    file.Write(w.Take());
    WriteBase64File(file, picture);
    w.End().End();
}

} // namespace

void TDocx::SaveToFile(const std::filesystem::path& path) const {
    TFileWriter file(path);
    TXmlWriter w;
    w.Declaration();
    w.Raw("<?mso-application progid=\"Word.Document\"?>\r\n");
    w.Start("pkg:package").Attribute("xmlns:pkg", ooxml::NsPackage);
    PackageRelationships(w);
    DocumentRelationships(w, Pictures.size());
    StartDocument(w);
    file.Write(w.Take());
    // The body's fragments are finished XML; the writer only frames them. The contents field is
    // written at its place.
    const std::string_view body = BodyXml;
    file.Write(body.substr(0, std::min(TocAt, body.size())));
    if (TocAt != NoToc) {
        file.Write(TocXml());
        file.Write(body.substr(TocAt));
    }
    EndDocument(w);
    FooterPart(w, FooterText);
    StylesPart(w);
    file.Write(w.Take());
    for (std::size_t n = 1; n <= Pictures.size(); ++n) {
        PicturePart(w, file, n, Pictures[n - 1]);
    }
    w.End(); // pkg:package
    file.Write(w.Finish());
    file.Finish();
}

} // namespace velmora
