// vexorad-catalogue-json: writes a translator's catalogue (.ts) as the plain JSON file the words
// room reads without Qt (words/json_catalogue.h), with what lrelease would compile: every
// translation that is not empty, of a message that is neither obsolete nor vanished.
//
// Usage: vexorad-catalogue-json CATALOGUE.ts OUTPUT.json
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Reads the XML in one pass, gathering one message at a time in a TMessage and filing it by
// context, source and comment when its end tag arrives. The loop in main acts on start tags, and
// ReadText then consumes a text element whole, its end tag included. The output is opened only
// once the whole input has been parsed without error and has named a language.
struct TMessage {
    QString source;
    QString comment;
    QStringList forms;
    bool kept = true;
};

// The text of the element just started, as lupdate writes it: characters it cannot write in XML
// as <byte value="xd"/>, and the length variants of a translation joined by U+009C, as Qt keeps
// them in one string.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    // Counts the element already started, so the loop ends at that element's own end tag and not
    // at a nested one's. Broken XML ends it too, with the text so far; main finds the error
    // afterwards.
    int depth = 1;
    bool variants = false;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                // With "xd" the x is cut off and "d" read as hexadecimal, giving character 13; a
                // plain "13" gives the same character.
                const bool hex = value.startsWith(u'x');
                text += QChar(value.mid(hex ? 1 : 0).toUInt(nullptr, hex ? 16 : 10));
            } else if (xml.name() == QLatin1String("lengthvariant")) {
                if (variants) {
                    text += QChar(0x9C);
                }
                variants = true;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CATALOGUE.ts OUTPUT.json\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QXmlStreamReader xml(&in);
    QString language;
    QJsonObject contexts;
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                // Qt treats null and empty strings as equal here, so empty forms go too, and an
                // untranslated message has none left to write.
                message.forms.removeAll(QString());
                if (message.kept && !message.forms.isEmpty()) {
                    // These objects are copies, so each must be put back into the one around it or
                    // the new entry is lost. A context met twice is merged; the same source and
                    // comment met again replaces the earlier forms.
                    QJsonObject sources = contexts.value(context).toObject();
                    QJsonObject told = sources.value(message.source).toObject();
                    told.insert(message.comment, QJsonArray::fromStringList(message.forms));
                    sources.insert(message.source, told);
                    contexts.insert(context, sources);
                }
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language =
                xml.attributes().value(QLatin1String("language")).toString().section(u'_', 0, 0);
        } else if (name == QLatin1String("name")) {
            context = ReadText(xml);
        } else if (name == QLatin1String("message")) {
            // Starts afresh, so that a message without a comment does not inherit the last one's;
            // its key is then the empty string.
            message = TMessage();
        } else if (name == QLatin1String("source")) {
            message.source = ReadText(xml);
        } else if (name == QLatin1String("comment")) {
            message.comment = ReadText(xml);
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.kept = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
            // A plural's forms come from its numerusform elements. Calling ReadText here would
            // swallow them all as one string.
            if (xml.attributes().value(QLatin1String("numerus")) != QLatin1String("yes")) {
                message.forms = {ReadText(xml)};
            }
        } else if (name == QLatin1String("numerusform")) {
            message.forms << ReadText(xml);
        }
    }
    if (xml.hasError() || language.isEmpty()) {
        std::fprintf(stderr, "%s: %s is not a catalogue: %s\n", argv[0], argv[1],
                     qPrintable(xml.errorString()));
        return 1;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier output as
    // it was.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    QJsonObject document{{QStringLiteral("language"), language},
                         {QStringLiteral("contexts"), contexts}};
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(QJsonDocument(document).toJson(QJsonDocument::Compact)) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
