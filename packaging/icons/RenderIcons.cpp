// Renders the program's icons from the anchor drawing of the About dialog:
// one PNG per size and a scalable SVG for the Linux icon theme, and a Windows
// .ico holding the sizes the game's executable carries. The results are
// committed, so that packaging needs no Qt tool
// at build time; `--check` tells whether the committed files still match the
// drawing.
//
//   quorvantis_render_icons <packaging dir>           writes the files
//   quorvantis_render_icons --check <packaging dir>   compares them
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QtEndian>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dialogs/Logo.h"

namespace {

// The icon theme has every size a desktop asks for, down to menus and panels;
// the executable's icon has the sizes the game has always carried.
constexpr std::array kThemeSides{256, 128, 96, 64, 48, 32, 24, 22, 16};
constexpr std::array kIcoSides{256, 128, 96, 64};
// The SVG is drawn in the anchor's own design units.
constexpr int kSvgSide = 100;

QString PngPath(const QString& dir, int side) {
  return QStringLiteral("%1/icons/hicolor/%2x%2/apps/quorvantis.png").arg(dir).arg(side);
}

QString SvgPath(const QString& dir) {
  return dir + QStringLiteral("/icons/hicolor/scalable/apps/quorvantis.svg");
}

QString IcoPath(const QString& dir) { return dir + QStringLiteral("/windows/quorvantis.ico"); }

QImage Render(int side) { return AnchorLogo(side).convertToFormat(QImage::Format_ARGB32); }

QByteArray EncodeSvg() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(kSvgSide, kSvgSide));
  generator.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
  generator.setTitle(QStringLiteral("Quorvantis"));
  generator.setDescription(QStringLiteral("The anchor of the game Quorvantis"));
  QPainter painter(&generator);
  PaintAnchorLogo(painter, kSvgSide);
  painter.end();
  // The generator states the size in millimetres and repeats an empty font on
  // every group, with a size of -1 that strict readers reject; an icon needs
  // neither.
  QString text = QString::fromUtf8(bytes);
  text.replace(QRegularExpression(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")")),
               QStringLiteral(R"(width="%1" height="%1")").arg(kSvgSide));
  text.remove(QRegularExpression(QStringLiteral(R"(\s*font-family="[^"]*" font-size="[^"]*" )"
                                                R"(font-weight="[^"]*" font-style="[^"]*"\s*)")));
  return text.toUtf8();
}

// The scalable icon drawn as a desktop would draw it: its coverage must be the
// drawing's at a raster size, up to the edges' antialiasing.
bool SvgDrawsTheAnchor(const QByteArray& svg, int side) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return false;
  QImage drawn(side, side, QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  const QImage expected = Render(side);
  long long difference = 0;
  long long coverage = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int a = qAlpha(expected.pixel(x, y));
      difference += std::abs(qAlpha(drawn.pixel(x, y)) - a);
      coverage += a;
    }
  }
  return coverage > 0 && difference * 50 < coverage;
}

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void AppendLe16(QByteArray& out, quint16 value) {
  const quint16 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void AppendLe32(QByteArray& out, quint32 value) {
  const quint32 le = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Every picture is stored as PNG, which Windows reads at any size since
// Vista: as bitmaps the three smaller ones took 120 KB of the program,
// compressed they take a tenth of that.
QByteArray EncodeIco() {
  std::vector<QByteArray> entries;
  for (int side : kIcoSides) entries.push_back(EncodePng(Render(side)));
  QByteArray out;
  AppendLe16(out, 0);
  AppendLe16(out, 1);
  AppendLe16(out, static_cast<quint16>(entries.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int side = kIcoSides[i];
    out.append(static_cast<char>(side >= 256 ? 0 : side));
    out.append(static_cast<char>(side >= 256 ? 0 : side));
    out.append('\0');
    out.append('\0');
    AppendLe16(out, 1);
    AppendLe16(out, 32);
    AppendLe32(out, static_cast<quint32>(entries[i].size()));
    AppendLe32(out, offset);
    offset += static_cast<quint32>(entries[i].size());
  }
  for (const QByteArray& entry : entries) out.append(entry);
  return out;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Write(const QString& dir) {
  for (int side : kThemeSides) {
    if (!WriteFile(PngPath(dir, side), EncodePng(Render(side)))) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(PngPath(dir, side)));
      return 1;
    }
  }
  if (!WriteFile(SvgPath(dir), EncodeSvg())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(SvgPath(dir)));
    return 1;
  }
  if (!WriteFile(IcoPath(dir), EncodeIco())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(IcoPath(dir)));
    return 1;
  }
  return 0;
}

// PNGs are compared by pixels, because another zlib may compress the same
// picture differently; so are the .ico's entries, whose directory is compared
// by bytes apart from the entries' lengths and places.
int Check(const QString& dir) {
  int stale = 0;
  for (int side : kThemeSides) {
    const QImage committed(PngPath(dir, side));
    if (committed.convertToFormat(QImage::Format_ARGB32) != Render(side)) {
      std::fprintf(stderr, "%s differs from the anchor drawing\n", qPrintable(PngPath(dir, side)));
      ++stale;
    }
  }
  const QByteArray svg = ReadFile(SvgPath(dir));
  if (svg != EncodeSvg() || !SvgDrawsTheAnchor(svg, 64)) {
    std::fprintf(stderr, "%s differs from the anchor drawing\n", qPrintable(SvgPath(dir)));
    ++stale;
  }
  const QByteArray expected = EncodeIco();
  const QByteArray committed = ReadFile(IcoPath(dir));
  bool icoMatches = committed.size() >= 6 && committed.left(6) == expected.left(6);
  const int count = qFromLittleEndian<quint16>(expected.constData() + 4);
  for (int i = 0; icoMatches && i < count; ++i) {
    const int at = 6 + 16 * i;
    if (committed.size() < at + 16) {
      icoMatches = false;
      break;
    }
    const auto offset = qFromLittleEndian<quint32>(committed.constData() + at + 12);
    const auto size = qFromLittleEndian<quint32>(committed.constData() + at + 8);
    const QByteArray entry = committed.mid(offset, size);
    icoMatches = committed.mid(at, 8) == expected.mid(at, 8) && entry.startsWith("\x89PNG") &&
                 QImage::fromData(entry, "PNG").convertToFormat(QImage::Format_ARGB32) ==
                     Render(kIcoSides[static_cast<std::size_t>(i)]);
  }
  if (!icoMatches) {
    std::fprintf(stderr, "%s differs from the anchor drawing\n", qPrintable(IcoPath(dir)));
    ++stale;
  }
  if (stale != 0) {
    std::fprintf(stderr, "run: quorvantis_render_icons %s\n", qPrintable(dir));
  }
  return stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2) return Write(QString::fromLocal8Bit(argv[1]));
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
    return Check(QString::fromLocal8Bit(argv[2]));
  std::fprintf(stderr, "usage: %s [--check] <packaging dir>\n", argv[0]);
  return 2;
}
