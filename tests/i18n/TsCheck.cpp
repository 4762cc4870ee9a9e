// SPDX-License-Identifier: GPL-3.0-or-later
// ts_check FILE.ts: lists every message of a Qt Linguist file that has no
// translation, or one still marked unfinished, and fails when there is any.
// Vanished and obsolete entries are not shown to the user and are not counted.

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // Exit codes: 2 for a usage, read or XML error, 1 for an empty file or any unfinished message,
    // and 0 only when every counted message is finished.
    if (argc != 2) {
        err << "usage: ts_check FILE.ts\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "ts_check: cannot read " << file.fileName() << ": " << file.errorString() << "\n";
        return 2;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation, type;
    bool inMessage = false, hasTranslation = false;
    int messages = 0, bad = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // Only a <name> met outside a message is taken as the context, which then labels every
            // message reported until the next context name.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                hasTranslation = false;
                source.clear();
                translation.clear();
                type.clear();
            } else if (name == QLatin1String("source") && inMessage) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                hasTranslation = true;
                type = xml.attributes().value(QLatin1String("type")).toString();
                // Plural forms are <numerusform> children: each must be filled.
                bool emptyForm = false;
                // The translation is read token by token up to its closing tag because it may hold
                // <numerusform> children; atEnd stops the loop on a truncated file.
                while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
                    if (xml.atEnd()) break;
                    if (xml.isCharacters()) translation += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        const QString form = xml.readElementText();
                        translation += form;
                        emptyForm = emptyForm || form.trimmed().isEmpty();
                    }
                }
                // A single blank plural form empties the whole translation, so forms "1 item" and
                // "" make the message count as having no translation.
                if (emptyForm) translation.clear();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // Vanished and obsolete entries are skipped before counting, so they add to neither
            // total.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            ++messages;
            QString why;
            // A missing or whitespace-only translation is reported as such even when it is also
            // marked unfinished.
            if (!hasTranslation || translation.trimmed().isEmpty())
                why = QStringLiteral("no translation");
            else if (type == QLatin1String("unfinished"))
                why = QStringLiteral("unfinished");
            if (!why.isEmpty()) {
                ++bad;
                err << file.fileName() << ": " << context << ": \"" << source << "\": " << why << "\n";
            }
        }
    }
    // A parse error discards the counts gathered so far and exits with 2.
    if (xml.hasError()) {
        err << file.fileName() << ":" << xml.lineNumber() << ": " << xml.errorString() << "\n";
        return 2;
    }
    // A file whose messages are all vanished or obsolete also ends up here.
    if (messages == 0) {
        err << file.fileName() << ": no message at all\n";
        return 1;
    }
    QTextStream(stdout) << messages << " messages, " << bad << " without a finished translation\n";
    return bad == 0 ? 0 : 1;
}
