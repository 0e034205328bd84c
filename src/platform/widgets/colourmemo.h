#pragma once
// A read-only memo of text lines, each in a colour of its own (0x00BBGGRR) or in the
// memo's default text colour: the log of the connection window and the report of the
// diagnostic.

#include <QStringList>
#include <QTextEdit>

#include <optional>

namespace mv {

class ColourMemo final : public QTextEdit {
public:
    explicit ColourMemo(QWidget *parent = nullptr);

    // Adds the text as a new last line, taken as plain text.
    void addline(const QString &text);
    void addline(const QString &text, quint32 colour);
    // Adds the texts as new last lines in the default colour, in one edit: a list of
    // 350 000 lines is shown at once, not line by line. The view stays where it is.
    void addlines(const QStringList &texts);

    // Every line's text, first to last (line breaks typed inside a paragraph included).
    QStringList lines() const;

    int linecount() const;
    QString linetext(int line) const;
    // The colour given to the line's first character; nothing for the default colour.
    std::optional<quint32> linecolour(int line) const;

private:
    void addformatted(const QString &text, const QTextCharFormat &format);
};

} // namespace mv
