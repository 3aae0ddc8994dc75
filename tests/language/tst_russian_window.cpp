// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in Russian, as LUMORA_LANGUAGE=ru shows them: every caption whole in its control,
// every control where the English window has it, no English left, and the boxes, Qt's buttons and
// the file dialog in Russian too.
#include "app/about_dialog.h"
#include "app/main_form.h"
#include "compose/preset_chooser.h"
#include "editor/common_dialog.h"
#include "language/translators.h"
#include "support/box_watcher.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTemporaryDir>

using namespace lumora;

namespace {

// The three windows with fixed controls, made afresh.
std::unique_ptr<QWidget> makeWindow(const QString& which) {
    if (which == QLatin1String("main"))
        return std::make_unique<Main_Form1>();
    if (which == QLatin1String("about"))
        return std::make_unique<frmAbout>();
    auto chooser = std::make_unique<frm_BuiltNum>();
    chooser->openChooser();
    return chooser;
}

using Places = QMap<QString, QRect>;

// Where each named control of the window stands, relative to the window. A right-aligned label
// stands against the list it names and grows to the left as far as its caption needs: its right
// edge is its place.
Places placesOf(QWidget* window) {
    Places places;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
            continue;
        QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        const auto* label = qobject_cast<QLabel*>(control);
        if (label && label->alignment().testFlag(Qt::AlignRight))
            place.setLeft(place.right() + 1);
        places.insert(control->objectName(), place);
    }
    return places;
}

// A caption as it shows: the access-key marks are not drawn.
QString shown(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

QString describe(const QWidget* control, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
        .arg(control->objectName(), text)
        .arg(needed)
        .arg(room);
}

// Every caption that does not fit where its control draws it.
QStringList captionsCutOff(QWidget* window) {
    QStringList cut;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(shown(button->text()));
        if (needed > room)
            cut.append(describe(button, button->text(), needed, room));
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            cut.append(describe(label, label->text(), needed.width(), room.width()) +
                       QStringLiteral(" (%1 of %2 high)").arg(needed.height()).arg(room.height()));
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.frame = list->hasFrame();
        // The style draws the chosen entry in the edit field, a pixel in from either side.
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width() -
            2;
        for (int i = 0; i < list->count(); ++i) {
            const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
            if (needed > room)
                cut.append(describe(list, list->itemText(i), needed, room));
        }
    }
    return cut;
}

// Everything the window says: captions, entries, menus, tooltips and the names screen readers
// speak.
QStringList wordsOf(QWidget* window) {
    QStringList words{window->windowTitle()};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        words << control->toolTip() << control->accessibleName();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            words << button->text();
        // A label hidden until the program fills it holds only a placeholder ("cnt").
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->isVisibleTo(window))
            words << label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            words << frame->title();
        else if (auto* list = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                words << list->itemText(i);
        }
    }
    for (const QAction* item : window->findChildren<QAction*>())
        words << item->text() << item->toolTip();
    return words;
}

// A text with a Latin word that is not a name: the Russian window has none but the program's
// name, the port names and their devices' paths, and the memory the display keeps its messages
// in.
bool isEnglish(const QString& text) {
    static const QRegularExpression names(
        QStringLiteral("Lumora|COM\\d*|EEPROM|GNU General Public License|Ctrl\\+\\w|/\\S+"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return QString(text).remove(names).contains(latin);
}

// The texts of a box's buttons, in alphabetical order.
QStringList buttonTextsOf(const SeenBox& box) {
    QStringList texts;
    for (const QString& text : box.buttonTexts)
        texts.append(shown(text));
    texts.sort();
    return texts;
}

} // namespace

class RussianWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void everyControlStaysWhereTheEnglishWindowHasIt_data();
    void everyControlStaysWhereTheEnglishWindowHasIt();
    void nothingIsLeftInEnglish_data();
    void nothingIsLeftInEnglish();
    void boxesAndTheirButtonsSpeakRussian();
    void theFileDialogSpeaksRussian();
    void aMissingPortIsReportedInRussian();

private:
    QMap<QString, Places> englishPlaces_;
    MainWindowFixture window_;
    QTemporaryDir files_;
};

void RussianWindowTest::initTestCase() {
    QVERIFY(files_.isValid());
    for (const char* which : {"main", "about", "chooser"})
        englishPlaces_.insert(QLatin1String(which),
                              placesOf(makeWindow(QLatin1String(which)).get()));
    qputenv("LUMORA_LANGUAGE", "ru");
    installTranslators(*qApp);
}

void RussianWindowTest::cleanup() {
    window_.close();
}

void RussianWindowTest::everyCaptionFitsItsControl_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("main window") << "main";
    QTest::newRow("About box") << "about";
    QTest::newRow("preset chooser") << "chooser";
}

void RussianWindowTest::everyCaptionFitsItsControl() {
    QFETCH(QString, which);
    const auto window = makeWindow(which);
    const QStringList cut = captionsCutOff(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void RussianWindowTest::everyControlStaysWhereTheEnglishWindowHasIt_data() {
    everyCaptionFitsItsControl_data();
}

void RussianWindowTest::everyControlStaysWhereTheEnglishWindowHasIt() {
    QFETCH(QString, which);
    const auto window = makeWindow(which);
    const Places russian = placesOf(window.get());
    const Places& english = englishPlaces_[which];
    QStringList moved;
    for (auto place = english.begin(); place != english.end(); ++place) {
        if (russian.value(place.key()) != place.value())
            moved.append(QStringLiteral("%1 at %2,%3 %4x%5 in English")
                             .arg(place.key())
                             .arg(place->x())
                             .arg(place->y())
                             .arg(place->width())
                             .arg(place->height()));
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
    QCOMPARE(russian.keys(), english.keys());
}

void RussianWindowTest::nothingIsLeftInEnglish_data() {
    everyCaptionFitsItsControl_data();
}

void RussianWindowTest::nothingIsLeftInEnglish() {
    QFETCH(QString, which);
    const auto window = makeWindow(which);
    QStringList english;
    for (const QString& text : wordsOf(window.get())) {
        if (isEnglish(text))
            english.append(text);
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("; "))));
}

void RussianWindowTest::boxesAndTheirButtonsSpeakRussian() {
    window_.open();
    const QString existing = files_.filePath(QStringLiteral("existing.msg"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    BoxWatcher boxes({QMessageBox::No});

    // Save As onto a file that is there: the question, with Qt's own Yes and No.
    window_.child<CommonDialog1>("CommonDialog1")->setChooser([&](QFileDialog&) {
        return existing;
    });
    QTest::mouseClick(window_.child<QPushButton>("cmd_SaveAs"), Qt::LeftButton);
    // A file that cannot be opened.
    window_->openMessageFile(files_.filePath(QStringLiteral("missing.msg")));
    // The composer's refusal of a long custom text under any effect but the first.
    pickEntry(window_.child<QComboBox>("Combo3"), QStringLiteral("Свой текст:"));
    window_.typeCustom(QStringLiteral("123456789"));
    pickEntry(window_.child<QComboBox>("Combo5"), QStringLiteral("Сдвиг вверх"));

    QTRY_COMPARE(boxes.seen().size(), 3);
    QCOMPARE(boxes.seen().at(0).title, QStringLiteral("Заменить?"));
    QCOMPARE(boxes.seen().at(0).text,
             QStringLiteral("%1 уже существует!\nЗаменить его?").arg(existing));
    QCOMPARE(buttonTextsOf(boxes.seen().at(0)), QStringList({"Да", "Нет"}));
    QCOMPARE(boxes.seen().at(1).title, QStringLiteral("Ошибка"));
    QCOMPARE(boxes.seen().at(1).text, QStringLiteral("Не удаётся открыть %1 !")
                                          .arg(files_.filePath(QStringLiteral("missing.msg"))));
    QCOMPARE(buttonTextsOf(boxes.seen().at(1)), QStringList({"OK"}));
    // The display's maker names every box about the display, in every language.
    QCOMPARE(boxes.seen().at(2).title, QStringLiteral("Torvane"));
    QCOMPARE(boxes.seen().at(2).text, QStringLiteral("Свой текст длиннее 8 символов! Доступен "
                                                     "только эффект «Бегущая строка»."));
}

void RussianWindowTest::theFileDialogSpeaksRussian() {
    window_.open();
    QString title;
    QString acceptButton;
    window_.child<CommonDialog1>("CommonDialog1")->setChooser([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        acceptButton = dialog.labelText(QFileDialog::Accept);
        return QString();
    });
    QTest::mouseClick(window_.child<QPushButton>("cmd_Open"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Открыть..."));
    QCOMPARE(shown(acceptButton), QStringLiteral("Открыть"));
}

void RussianWindowTest::aMissingPortIsReportedInRussian() {
    const QByteArray ports = qgetenv("LUMORA_PORTS");
    qputenv("LUMORA_PORTS", files_.filePath(QStringLiteral("no-such-device")).toLocal8Bit());
    BoxWatcher boxes;
    window_.open();
    qputenv("LUMORA_PORTS", ports);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QVERIFY2(boxes.seen().at(0).title.startsWith(QStringLiteral("Ошибка ")),
             qPrintable(boxes.seen().at(0).title));
    QCOMPARE(boxes.seen().at(0).text, QStringLiteral("Последовательный порт не найден."));
}

LUMORA_TEST_MAIN(RussianWindowTest)
#include "tst_russian_window.moc"
