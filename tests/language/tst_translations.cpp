// SPDX-License-Identifier: GPL-3.0-or-later
// The translations as they are committed: lupdate finds nothing in the code they lack and nothing
// they hold that the code no longer says, every string has its translation, and a translation
// keeps what the program fills in or reads from it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One <message> entry of a .ts file, with the name of the <context> it sits under copied into it,
// so that each entry can be reported and compared on its own.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished one
};

// TS_FILES is a build definition that holds the .ts paths joined with '|'. Splitting it gives one
// path per translation file, and each test makes one data row from each path.
const QStringList kTsFiles = QString::fromUtf8(TS_FILES).split(QLatin1Char('|'));

// Reads the file as a stream. Each <name> becomes the current context, each <message> appends a
// new entry under that context, and the <source> and <translation> that follow are filled into the
// last appended entry. This depends on the .ts order: the context's name comes first, then each
// message with its source before its translation.
QList<Message> readTs(const QString& path) {
    QFile file(path);
    // qFatal ends the whole test run, not just this row, because no comparison means anything
    // without the file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start tags are read. readElementText then consumes everything up to the matching
        // end tag, so the text inside an element is never seen here as further tokens.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The type attribute has to be read first: readElementText moves the reader to the end
            // tag, and the start tag's attributes are no longer available after that.
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // A parse error also makes atEnd() true and ends the loop, so the check comes after it. A
    // broken file is not read as a shorter list of messages.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The label used in failure reports, for example a message in context Main with source Hi gives:
// Main: "Hi".
QString where(const Message& message) {
    return message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
}

// The %1, %2, ... of a text, sorted: QString::arg fills them in, so a translation needs every one.
QStringList placeholders(const QString& text) {
    // Each % followed by digits counts as one token, so %1 and %10 are different tokens.
    // Duplicates are kept, which means a placeholder used twice in the source must appear twice in
    // the translation. The order does not matter: "%2 of %1" and "%1 of %2" both give [%1, %2].
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// A doubled && is a literal ampersand, so it is removed before the remaining & marks are counted.
// For example "Save && &Quit" becomes "Save  &Quit", which counts 1. The text is copied because
// remove() changes the string it is called on.
int accessKeys(const QString& text) {
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

// The run of whitespace at the start, for example " " for " °C". Text made only of whitespace is
// returned whole, both here and by trailingSpace.
QString leadingSpace(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isSpace())
        ++end;
    return text.left(end);
}

QString trailingSpace(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && text.at(start - 1).isSpace())
        --start;
    return text.mid(start);
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void lupdateFindsTheFilesUpToDate_data();
    void lupdateFindsTheFilesUpToDate();
    void everyStringIsTranslated_data();
    void everyStringIsTranslated();
    void translationsKeepWhatTheProgramFillsIn_data();
    void translationsKeepWhatTheProgramFillsIn();
};

// One row per .ts file, named by its file name. The other two tests reuse these rows.
void TranslationsTest::lupdateFindsTheFilesUpToDate_data() {
    QTest::addColumn<QString>("ts");
    for (const QString& ts : kTsFiles)
        QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
}

// A string added to the code, or one taken out of it, changes what lupdate writes: the file
// must be what update_translations makes of it.
void TranslationsTest::lupdateFindsTheFilesUpToDate() {
    QFETCH(QString, ts);
    // lupdate is run on a copy inside a temporary directory, so the committed file is compared
    // against what lupdate writes and is never changed itself.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString updated = work.filePath(QFileInfo(ts).fileName());
    QVERIFY(QFile::copy(ts, updated));
    QProcess lupdate;
    // lupdate's error output reaches the test log, while its standard output stays captured.
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // LUPDATE_PROGRAM and LUPDATE_OPTIONS come from the build, with the options joined by '|'. -ts
    // is given last so that lupdate rewrites only the copy.
    lupdate.start(QStringLiteral(LUPDATE_PROGRAM),
                  QString::fromUtf8(LUPDATE_OPTIONS).split(QLatin1Char('|')) +
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-ts"), updated});
    // waitForFinished gives up after 60 s and returns false, which fails the row instead of
    // letting it hang.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);

    QStringList news;
    QStringList gone;
    const QList<Message> before = readTs(ts);
    const QList<Message> after = readTs(updated);
    // Two entries are the same string when their context and source match. Translation and type
    // are ignored here, so an entry whose only change is its type is not reported as new or gone;
    // it is left to the byte comparison below.
    const auto holds = [](const QList<Message>& messages, const Message& wanted) {
        return std::any_of(messages.begin(), messages.end(), [&](const Message& message) {
            return message.context == wanted.context && message.source == wanted.source;
        });
    };
    for (const Message& message : after) {
        if (!holds(before, message))
            news.append(where(message));
    }
    for (const Message& message : before) {
        if (!holds(after, message))
            gone.append(where(message));
    }
    QVERIFY2(
        news.isEmpty() && gone.isEmpty(),
        qPrintable(QStringLiteral("run the target update_translations and translate; new "
                                  "in the code: %1; no longer in the code: %2")
                       .arg(news.join(QStringLiteral("; ")), gone.join(QStringLiteral("; ")))));
    // Anything else lupdate would write differently, such as order, types or locations, shows up
    // only here as a byte difference.
    QFile committed(ts);
    QFile written(updated);
    QVERIFY(committed.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    QVERIFY2(committed.readAll() == written.readAll(),
             "lupdate writes the file otherwise: run the target update_translations");
}

void TranslationsTest::everyStringIsTranslated_data() {
    lupdateFindsTheFilesUpToDate_data();
}

void TranslationsTest::everyStringIsTranslated() {
    QFETCH(QString, ts);
    QStringList missing;
    for (const Message& message : readTs(ts)) {
        // An entry is missing if it has any type (unfinished, vanished or obsolete) or if its
        // translation is empty, even when it is marked finished.
        if (!message.type.isEmpty() || message.translation.isEmpty())
            missing.append(where(message));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void TranslationsTest::translationsKeepWhatTheProgramFillsIn_data() {
    lupdateFindsTheFilesUpToDate_data();
}

// Every placeholder, the one access key of a caption, and the spaces at either end (" °C" is
// put right behind a number).
void TranslationsTest::translationsKeepWhatTheProgramFillsIn() {
    QFETCH(QString, ts);
    QStringList wrong;
    // Every entry is checked whatever its type. An empty translation of a source that holds a
    // placeholder, an access key or spaces at its ends is reported here as well.
    for (const Message& message : readTs(ts)) {
        const QString& source = message.source;
        const QString& translation = message.translation;
        if (placeholders(translation) != placeholders(source))
            wrong.append(where(message) + QStringLiteral(" fills in other placeholders"));
        if (accessKeys(translation) != accessKeys(source))
            wrong.append(where(message) + QStringLiteral(" has another number of access keys"));
        if (leadingSpace(translation) != leadingSpace(source) ||
            trailingSpace(translation) != trailingSpace(source))
            wrong.append(where(message) + QStringLiteral(" has other spaces at its ends"));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
