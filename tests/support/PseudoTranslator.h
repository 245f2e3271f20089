#pragma once

#include <QString>
#include <QTranslator>

// The pseudo-language of the tests: every text about 40 % longer, its letters
// accented, its place markers (%1, %n) kept, so that a text that does not fit
// or was never marked shows before a translator meets it. Only tests install
// it; the program never can.
class TPseudoTranslator : public QTranslator {
 public:
  static QString Pseudo(const QString& source) {
    static const QString plain = QStringLiteral("aceinosuyAEIOUYCNSZ");
    static const QString accented = QStringLiteral("áçéîñöšüýÅÉÎÖÜÝÇÑŠŽ");
    QString text;
    int letters = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
      const QChar ch = source.at(i);
      if (ch == QLatin1Char('%') && i + 1 < source.size()) {
        text += ch;
        text += source.at(++i);
        continue;
      }
      const qsizetype at = plain.indexOf(ch);
      text += at >= 0 ? accented.at(at) : ch;
      if (ch.isLetter()) ++letters;
    }
    // The longer text repeats its own first letters, accented, so it keeps the
    // case and the width of the words it stands for.
    const int extra = (letters * 4 + 5) / 10;
    QString padding;
    for (qsizetype i = 0; padding.size() < extra && i < text.size(); ++i) {
      if (text.at(i).isLetter()) padding += text.at(i);
    }
    return text + padding;
  }

  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* sourceText, const char*, int) const override {
    return Pseudo(QString::fromUtf8(sourceText));
  }
};
