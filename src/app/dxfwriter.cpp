#include "app/dxfwriter.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/textfile.h"

namespace {

// dxflib's writer, with every group written into a string instead of its own file stream: the
// file is then replaced whole (WriteFileAtomic), and its numbers are written locale-free.
class tDxfStringWriter : public DL_WriterA {
public:
  explicit tDxfStringWriter(std::string& out) : DL_WriterA(""), out_(out) {}

  void dxfReal(int gc, double value) const override { Group(gc, RealText(value)); }
  void dxfInt(int gc, int value) const override { Group(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(value), 16);
    std::string s(buf, r.ptr);
    for (char& c : s)
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    Group(gc, s);
  }
  void dxfString(int gc, const char* value) const override { Group(gc, value ? value : ""); }
  void dxfString(int gc, const std::string& value) const override { Group(gc, value); }

private:
  // A group: its code right-aligned in three places, then its value, each on a line.
  void Group(int gc, const std::string& value) const {
    std::string code = std::to_string(gc);
    if (code.size() < 3) out_.append(3 - code.size(), ' ');
    out_ += code;
    out_ += "\r\n";
    out_ += value;
    out_ += "\r\n";
  }
  // Fixed-point with up to ten decimals (a tenth of a nanometre), without trailing zeros and
  // never "-0".
  static std::string RealText(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("The drawing cannot be written: a number is not finite.");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
    std::string s(buf, r.ptr);
    const size_t dot = s.find('.');
    if (dot != std::string::npos) {
      size_t end = s.find_last_not_of('0');
      if (end == dot) --end;
      s.erase(end + 1);
    }
    if (s == "-0") s = "0";
    return s;
  }

  std::string& out_;
};

int TrueColour(tDrawColour c) { return (int(c.r) << 16) | (int(c.g) << 8) | int(c.b); }

}  // namespace

int NearestAciColour(tDrawColour c) {
  struct tAci {
    int index;
    tDrawColour rgb;
  };
  static const std::array<tAci, 8> kBasic = {{{1, {255, 0, 0}},
                                              {2, {255, 255, 0}},
                                              {3, {0, 255, 0}},
                                              {4, {0, 255, 255}},
                                              {5, {0, 0, 255}},
                                              {6, {255, 0, 255}},
                                              {7, {0, 0, 0}},
                                              {8, {128, 128, 128}}}};
  int best = 7;
  long bestD = -1;
  for (const tAci& a : kBasic) {
    const long dr = long(c.r) - a.rgb.r, dg = long(c.g) - a.rgb.g, db = long(c.b) - a.rgb.b;
    const long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = a.index;
    }
  }
  return best;
}

std::string DxfText(const tDrawing& drawing) {
  drawing.Check();
  std::string out;
  DL_Dxf dxf;
  tDxfStringWriter dw(out);
  const std::string standard = "Standard";

  dxf.writeHeader(dw);
  // Millimetres, metric.
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, 4);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, "ANSI_1252");
  dw.sectionEnd();

  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();

  dw.tableLayers(static_cast<int>(drawing.layers.size()) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, -1, -3, "CONTINUOUS"));
  for (const tDrawLayer& l : drawing.layers)
    dxf.writeLayer(dw, DL_LayerData(l.name, 0, !l.visible),
                   DL_Attributes("", NearestAciColour(l.colour), TrueColour(l.colour), -3, "CONTINUOUS"));
  dw.tableEnd();

  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData(standard, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
  dxf.writeBlockRecord(dw);
  dw.tableEnd();
  dw.sectionEnd();

  dw.sectionBlocks();
  dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Model_Space");
  dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Paper_Space");
  dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Paper_Space0");
  dw.sectionEnd();

  // Entities take their colour and line type from their layer.
  auto attributes = [](const std::string& layer) { return DL_Attributes(layer, 256, -1, -1, "BYLAYER"); };
  const tDrawBox extent = drawing.Bounds();
  const double textHeight = extent.Empty() ? 1.0 : std::max(extent.Width(), extent.Height()) / 80;
  dw.sectionEntities();
  for (const tDrawPolyline& p : drawing.polylines) {
    if (!drawing.LayerVisible(p.layer)) continue;
    const std::vector<tDrawPoint> points = PlacedPoints(p);
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(points.size()), 0, 0, p.closed ? 1 : 0), attributes(p.layer));
    for (const tDrawPoint& q : points) dxf.writeVertex(dw, DL_VertexData(q.x, q.y, 0.0, 0.0));
    dxf.writePolylineEnd(dw);
  }
  for (const tDrawCircle& c : drawing.circles) {
    if (!c.visible || !drawing.LayerVisible(c.layer)) continue;
    dxf.writeCircle(dw, DL_CircleData(c.centre.x, c.centre.y, 0.0, c.radius), attributes(c.layer));
  }
  for (const tDrawText& t : drawing.texts) {
    if (!drawing.LayerVisible(t.layer)) continue;
    dxf.writeText(dw,
                  DL_TextData(t.at.x, t.at.y, 0.0, t.at.x, t.at.y, 0.0, textHeight, 1.0, 0, 0, 0,
                              Utf8ToWin1252(t.text), standard, 0.0),
                  attributes(t.layer));
  }
  dw.sectionEnd();

  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  return out;
}

void WriteDxf(const std::filesystem::path& file, const tDrawing& drawing) { WriteFileAtomic(file, DxfText(drawing)); }
