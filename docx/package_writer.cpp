// The single-file (flat OPC) package: relationships, document, footer, styles and the pictures
// as base64, written in this order.
#include "base64.h"
#include "docx_file_io.h"
#include "int_text.h"
#include "ooxml_names.h"
#include "uDocx.h"
#include "uText.h"

#include <algorithm>

namespace velmora {
namespace {

using docx::Base64Encode;
using docx::TFileReader;
using docx::TFileWriter;

// A full block of 57 bytes gives a base64 line of 76 characters.
constexpr std::size_t Base64BlockBytes = 57;
constexpr std::size_t BlocksPerRead = 1024;

// All writing of the package goes through here.
void WriteText(TFileWriter& file, std::string_view text) {
    if (!text.empty()) {
        file.Write(text);
    }
}

// The picture as base64 lines ended by CR LF; it is streamed, never loaded whole. Every line
// but the last has 76 characters, and an empty file writes nothing.
void WriteBase64File(TFileWriter& file, const std::filesystem::path& path) {
    TFileReader picture(path);
    std::string chunk(Base64BlockBytes * BlocksPerRead, '\0');
    while (true) {
        const std::size_t n = picture.Read(chunk.data(), chunk.size());
        for (std::size_t at = 0; at < n; at += Base64BlockBytes) {
            const std::size_t block = std::min(Base64BlockBytes, n - at);
            WriteText(file, Base64Encode(std::string_view(chunk).substr(at, block)));
            WriteText(file, "\r\n");
        }
        if (n < chunk.size()) {
            return;
        }
    }
}

std::string ParaStyleXml(std::string_view id, std::string_view name,
                         std::string_view paragraphProperties, std::string_view runProperties) {
    std::string xml = "<w:style w:type=\"paragraph\" w:styleId=\"";
    xml += id;
    xml += "\"><w:name w:val=\"";
    xml += name;
    xml += "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr>";
    xml += paragraphProperties;
    xml += "</w:pPr><w:rPr>";
    xml += runProperties;
    xml += "</w:rPr></w:style>";
    return xml;
}

std::string Quoted(std::string_view value) {
    return "\"" + std::string(value) + "\"";
}

std::string PackageRelationships() {
    return "<pkg:part pkg:name=\"/_rels/.rels\" pkg:contentType=" + Quoted(ooxml::CtRelationships) +
           "><pkg:xmlData><Relationships xmlns=" + Quoted(ooxml::NsPackageRelationships) +
           "><Relationship Id=\"rId1\" Type=" + Quoted(ooxml::RelOfficeDocument) +
           " Target=\"word/document.xml\"/></Relationships></pkg:xmlData></pkg:part>";
}

std::string DocumentRelationships(std::size_t pictures) {
    std::string xml = "<pkg:part pkg:name=\"/word/_rels/document.xml.rels\" pkg:contentType=" +
                      Quoted(ooxml::CtRelationships) + "><pkg:xmlData>";
    xml += "<Relationships xmlns=" + Quoted(ooxml::NsPackageRelationships) +
           "><Relationship Id=\"rIdSt\" Type=" + Quoted(ooxml::RelStyles) +
           " Target=\"styles.xml\"/><Relationship Id=\"rIdFt\" Type=" + Quoted(ooxml::RelFooter) +
           " Target=\"footer1.xml\"/>";
    for (std::size_t n = 1; n <= pictures; ++n) {
        const std::string id = IntText(static_cast<long long>(n));
        xml += "<Relationship Id=\"rIdImg" + id + "\" Type=" + Quoted(ooxml::RelImage) +
               " Target=\"media/image" + id + ".emf\"/>";
    }
    xml += "</Relationships></pkg:xmlData></pkg:part>";
    return xml;
}

std::string DocumentStart() {
    return "<pkg:part pkg:name=\"/word/document.xml\" pkg:contentType=" +
           Quoted(ooxml::CtDocument) +
           "><pkg:xmlData><w:document xmlns:w=" + Quoted(ooxml::NsWordprocessingML) +
           " xmlns:m=" + Quoted(ooxml::NsMath) + " xmlns:r=" + Quoted(ooxml::NsRelationships) +
           " xmlns:wp=" + Quoted(ooxml::NsWordprocessingDrawing) + "><w:body>";
}

// A4 portrait; margins 22, 20, 20 and 25 mm, header and footer 10 mm.
constexpr std::string_view DocumentEnd =
    "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFt\"/><w:pgSz w:w=\"11906\" "
    "w:h=\"16838\"/><w:pgMar w:top=\"1247\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1418\" "
    "w:header=\"567\" w:footer=\"567\" "
    "w:gutter=\"0\"/></w:sectPr></w:body></w:document></pkg:xmlData></pkg:part>";

// One 8 pt paragraph: the footer text, a right tab at the text width, "Stranica " and the page
// field, which shows 1 until Word updates it.
std::string FooterPart(std::string_view footer) {
    constexpr std::string_view small = "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr>";
    std::string xml =
        "<pkg:part pkg:name=\"/word/footer1.xml\" pkg:contentType=" + Quoted(ooxml::CtFooter) +
        "><pkg:xmlData><w:ftr xmlns:w=" + Quoted(ooxml::NsWordprocessingML) +
        "><w:p><w:pPr><w:tabs><w:tab w:val=\"right\" "
        "w:pos=\"9354\"/></w:tabs></w:pPr>";
    xml += small;
    xml += "<w:t xml:space=\"preserve\">" + XmlText(footer) + "</w:t></w:r>";
    xml += small;
    xml += "<w:tab/><w:t xml:space=\"preserve\">Stranica </w:t></w:r>";
    xml += small;
    xml += "<w:fldChar w:fldCharType=\"begin\"/></w:r>";
    xml += small;
    xml += "<w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>";
    xml += small;
    xml += "<w:fldChar w:fldCharType=\"separate\"/></w:r>";
    xml += small;
    xml += "<w:t>1</w:t></w:r>";
    xml += small;
    xml += "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
    xml += "</w:ftr></pkg:xmlData></pkg:part>";
    return xml;
}

std::string StylesPart() {
    std::string xml =
        "<pkg:part pkg:name=\"/word/styles.xml\" pkg:contentType=" + Quoted(ooxml::CtStyles) +
        "><pkg:xmlData>";
    xml += "<w:styles xmlns:w=" + Quoted(ooxml::NsWordprocessingML) +
           "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" "
           "w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/><w:sz w:val=\"21\"/><w:lang "
           "w:val=\"hr-HR\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing "
           "w:after=\"100\" w:line=\"264\" "
           "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults><w:style "
           "w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
           "w:val=\"Normal\"/><w:qFormat/></w:style>";
    xml += ParaStyleXml("Heading1", "heading 1",
                        "<w:keepNext/><w:spacing w:before=\"320\" w:after=\"120\"/><w:outlineLvl "
                        "w:val=\"0\"/>",
                        "<w:b/><w:color w:val=\"1F3864\"/><w:sz w:val=\"30\"/>");
    xml += ParaStyleXml("Heading2", "heading 2",
                        "<w:keepNext/><w:spacing w:before=\"220\" w:after=\"80\"/><w:outlineLvl "
                        "w:val=\"1\"/>",
                        "<w:b/><w:color w:val=\"2F5496\"/><w:sz w:val=\"25\"/>");
    xml += ParaStyleXml("Caption", "caption",
                        "<w:spacing w:before=\"40\" w:after=\"160\"/><w:jc w:val=\"center\"/>",
                        "<w:i/><w:sz w:val=\"19\"/>");
    xml += "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name "
           "w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" "
           "w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" "
           "w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" "
           "w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>";
    xml += "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table "
           "Grid\"/><w:basedOn w:val=\"TableNormal\"/><w:tblPr><w:tblBorders>";
    for (const std::string_view edge : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        xml += "<w:";
        xml += edge;
        xml += " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>";
    }
    xml += "</w:tblBorders></w:tblPr></w:style></w:styles>";
    xml += "</pkg:xmlData></pkg:part>";
    return xml;
}

} // namespace

void TDocx::SaveToFile(const std::filesystem::path& path) const {
    TFileWriter file(path);
    WriteText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                    "<?mso-application progid=\"Word.Document\"?>\r\n");
    WriteText(file, "<pkg:package xmlns:pkg=" + Quoted(ooxml::NsPackage) + ">");
    WriteText(file, PackageRelationships());
    WriteText(file, DocumentRelationships(Images.size()));
    WriteText(file, DocumentStart());
    WriteText(file, Body);
    WriteText(file, DocumentEnd);
    WriteText(file, FooterPart(Footer));
    WriteText(file, StylesPart());
    for (std::size_t n = 1; n <= Images.size(); ++n) {
        WriteText(file, "<pkg:part pkg:name=\"/word/media/image" +
                            IntText(static_cast<long long>(n)) + ".emf\" pkg:contentType=" +
                            Quoted(ooxml::CtEmf) + " pkg:compression=\"store\"><pkg:binaryData>");
        WriteBase64File(file, Images[n - 1]);
        WriteText(file, "</pkg:binaryData></pkg:part>");
    }
    WriteText(file, "</pkg:package>");
    file.Finish();
}

} // namespace velmora
