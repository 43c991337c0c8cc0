#include "programdescription.h"
#include "scriptedprompter.h"
#include "tformmain.h"
#include "tformoptions.h"
#include "uilanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>

#include <memory>

namespace {

/** A catalogue's entry: its source and the forms of its translation, when the translator marked it finished. */
struct Entry
{
    QString context;
    QString source;
    QStringList forms;
    /** A plural form may leave out the count where its word says it, as Arabic's form for one file does. */
    bool numerus = false;
};

/** The finished entries of a catalogue; unfinished ones show their English source and are not the translator's. */
QList<Entry> finishedEntries(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool numerus = false;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                entry = Entry{context, {}, {}, false};
                numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
                entry.numerus = numerus;
            } else if (xml.name() == u"source") {
                entry.source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // "unfinished", "vanished" and "obsolete" are not shown.
                finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
                if (finished && !numerus)
                    entry.forms.append(xml.readElementText());
            } else if (xml.name() == u"numerusform" && finished) {
                entry.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (finished && !entry.forms.isEmpty())
                entries.append(entry);
            finished = false;
        }
    }
    return entries;
}

/** The placeholders of a text, in order of their numbers: "%1 of %2" → {"%1", "%2"}. */
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marks.globalMatch(text))
        found.append(QStringLiteral("%") + match.captured(1));
    found.sort();
    return found;
}

/** Text as it is drawn: a label's mnemonic mark only when it has a buddy, a button's always. */
QString drawnText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int textWidth(const QWidget &widget, const QString &text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDefaultFont(widget.font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        return qCeil(document.idealWidth());
    }
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, widget.fontMetrics().horizontalAdvance(line));
    return widest;
}

/**
 * "name: text (needs N, has M)" for each label, button, list's choice and column header whose text is wider than its
 * room, or for a word-wrapping label taller, and for each control that stands beyond its parent's edge, where it is
 * cut.
 */
QStringList overflowing(QWidget &window)
{
    QStringList found;
    const auto report = [&found](const QWidget &widget, const QString &text, int needs, int has) {
        if (needs > has)
            found.append(
                QStringLiteral("%1: %2 (needs %3, has %4)")
                    .arg(widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName(), text)
                    .arg(needs)
                    .arg(has));
    };
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&window) || widget->isWindow())
            continue;
        const QStyle &style = *widget->style();
        if (QWidget *parent = widget->parentWidget();
            parent && !parent->inherits("QAbstractScrollArea") && !widget->inherits("QScrollBar") &&
            !widget->inherits("QHeaderView") && !widget->inherits("QFocusFrame")) {
            const QRect place = widget->geometry();
            report(*widget, QStringLiteral("right edge"), place.right(), parent->rect().right());
            report(*widget, QStringLiteral("bottom edge"), place.bottom(), parent->rect().bottom());
        }
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                report(*label, label->text(), label->heightForWidth(room.width()), room.height());
            } else {
                const QString text = label->buddy() ? drawnText(label->text()) : label->text();
                report(*label, text, textWidth(*label, text), room.width() - qMax(0, label->indent()));
            }
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) {
            const QString text = drawnText(button->text());
            int needs = textWidth(*button, text);
            if (!button->icon().isNull())
                needs += button->iconSize().width() + 4;
            if (qobject_cast<QCheckBox *>(button))
                needs += style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                         style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            else if (qobject_cast<QRadioButton *>(button))
                needs += style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                         style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            else if (qobject_cast<QPushButton *>(button))
                needs += 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            report(*button, text, needs, button->width());
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->currentText().isEmpty()) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            // The style draws the choice one pixel in from each side of its field.
            const int room =
                style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
            report(*combo, combo->currentText(), textWidth(*combo, combo->currentText()), room);
        }
        if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            const int margin = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                    continue;
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                if (!text.isEmpty())
                    report(*header, text, header->fontMetrics().horizontalAdvance(text) + margin,
                           header->sectionSize(section));
            }
        }
    }
    return found;
}

/** What overflows in the window for each choice of each of its lists: a choice may change the texts beside it. */
QStringList overflowingForEachChoice(QWidget &window)
{
    QStringList found = overflowing(window);
    for (QComboBox *combo : window.findChildren<QComboBox *>()) {
        const int chosen = combo->currentIndex();
        for (int index = 0; index < combo->count(); ++index) {
            combo->setCurrentIndex(index);
            for (const QString &cut : overflowing(window))
                if (!found.contains(cut))
                    found.append(cut);
        }
        combo->setCurrentIndex(chosen);
    }
    return found;
}

} // namespace

/**
 * Each shipped language as a user of it gets it: its translations keep the sources' placeholders, and every text
 * of the window and the options dialog fits its room at their opening sizes, for every choice of their lists, with
 * the skin the programs ship beside them and without it (a style sheet changes how fonts pass to the controls). A
 * language whose catalogue is not filled yet shows English in its place, and is measured so.
 */
class TestLanguageWalk : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        UiLanguage::uninstall();
        qApp->setStyleSheet(QString());
    }
    void placeholders_matchTheSource_data();
    void placeholders_matchTheSource();
    void texts_fitTheirRoom_data();
    void texts_fitTheirRoom();
};

void TestLanguageWalk::placeholders_matchTheSource_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : UiLanguage::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguageWalk::placeholders_matchTheSource()
{
    QFETCH(QString, language);
    const QString catalogue = QStringLiteral(TOLVANE_TRANSLATIONS_DIR "/tolvane_%1.ts").arg(language);
    QVERIFY(QFile::exists(catalogue));
    const QList<Entry> entries = finishedEntries(catalogue);
    QStringList wrong;
    for (const Entry &entry : entries) {
        const auto marks = [&entry](const QString &text) {
            QStringList found = placeholders(text);
            if (entry.numerus)
                found.removeAll(QStringLiteral("%n"));
            return found;
        };
        const QStringList wanted = marks(entry.source);
        for (const QString &form : entry.forms) {
            if (marks(form) != wanted)
                wrong.append(QStringLiteral("%1 \"%2\": \"%3\"").arg(entry.context, entry.source, form));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    if (entries.isEmpty())
        QSKIP("no finished translation in this catalogue yet");
}

void TestLanguageWalk::texts_fitTheirRoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("skin");
    QStringList languages = UiLanguage::shipped();
    languages.prepend(QStringLiteral("en"));
    for (const QString &language : std::as_const(languages)) {
        for (const bool skin : {false, true}) {
            const QString look = skin ? QStringLiteral(" skinned") : QString();
            QTest::newRow(qPrintable(language + QStringLiteral(" Tolvane") + look)) << language << true << skin;
            QTest::newRow(qPrintable(language + QStringLiteral(" Mirrosk") + look)) << language << false << skin;
        }
    }
}

void TestLanguageWalk::texts_fitTheirRoom()
{
    QFETCH(QString, language);
    QFETCH(bool, encoder);
    QFETCH(bool, skin);
    if (language != u"en")
        QCOMPARE(UiLanguage::install({language}), language);
    QCoreApplication::processEvents();
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();

    QTemporaryDir dir;
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    for (const QString &name : {QStringLiteral("Lame"), QStringLiteral("utils")})
        QFile::link(lame, dir.filePath(name));
    // The window takes the skin from beside its program, as an installed one does.
    if (skin)
        QVERIFY(QFile::copy(QStringLiteral(TOLVANE_PROGRAM_DIR "/skin"), dir.filePath(QStringLiteral("skin"))));
    TestSupport::ScriptedPrompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(program, dir.filePath(encoder ? "Tolvane" : "Mirrosk")), {},
                     prompter);
    QTRY_VERIFY(window.isVisible());
    QStringList found = overflowingForEachChoice(window);

    TFormOptions options(program, &window);
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    found += overflowingForEachChoice(options);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestLanguageWalk)
#include "tst_languagewalk.moc"
