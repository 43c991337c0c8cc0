#include "batchprobe.h"
#include "desktopintegration.h"
#include "filelistview.h"
#include "programdescription.h"
#include "prompter.h"
#include "shownwords.h"
#include "tformmain.h"
#include "tformoptions.h"
#include "thelpviewer.h"
#include "wavfile.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <stdexcept>

using TestSupport::ShownText;

namespace {

/**
 * Qt's own words (its buttons, the file dialog) are translated by Qt's catalogue, which has no pseudo form: this
 * brackets every text Qt asks for in its own contexts ("QPlatformTheme", "QFileDialog"), so they count as
 * translated, while a text of ours that our catalogue lacks stays English and is found.
 */
class QtWordsInBrackets final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QByteArrayView name(context);
        if (name.size() < 2 || name[0] != 'Q' || !QChar::isUpper(name[1]) || name == "QT_LAYOUT_DIRECTION")
            return {};
        return QChar(0x27e6) + QString::fromUtf8(sourceText) + QChar(0x27e7);
    }
    bool isEmpty() const override { return false; }
};

/** Shows every question for real, reads it once it is up, then answers it as a person who agrees would. */
class ReadingPrompter final : public Prompter
{
public:
    /** Every text read on the questions, dialogs and pickers. */
    QList<ShownText> read;

    /** Reads the next modal window once it is up, and closes it: accepted, or Yes where it asks. */
    void readNextModal(QWidget *before = QApplication::activeModalWidget())
    {
        QTimer::singleShot(10, [this, before] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == before) {
                readNextModal(before);
                return;
            }
            read += TestSupport::shownTexts(modal);
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                for (QAbstractButton *button : box->buttons()) {
                    const QMessageBox::ButtonRole role = box->buttonRole(button);
                    if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole) {
                        button->click();
                        return;
                    }
                }
            }
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
    }

protected:
    int answer(const MessageRequest &request, const std::function<int()> &show) override
    {
        for (const QString &text : request.buttonTexts)
            TestSupport::addShown(read, QStringLiteral("question's button"), text, nullptr);
        readNextModal();
        return show();
    }
    QStringList choose(QFileDialog &dialog) override
    {
        read += TestSupport::shownTexts(&dialog);
        return {};
    }
    QString pickFolder(QWidget *, const QString &title, const QString &) override
    {
        TestSupport::addShown(read, QStringLiteral("folder picker title"), title, nullptr);
        return {};
    }
};

/** A window of a program under the pseudo-translation, in a program folder of its own with the real LAME. */
class PseudoWindow
{
public:
    explicit PseudoWindow(const ProgramDescription &program)
    {
        const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
        for (const QString &name : {QStringLiteral("Lame"), QStringLiteral("utils")})
            QFile::link(lame, dir.filePath(name));
        const QString executable = dir.filePath(program.isEncoder() ? "Tolvane" : "Mirrosk");
        window = std::make_unique<TFormMain>(std::make_unique<ConverterSession>(program, executable), QStringList(),
                                             prompter);
        for (int i = 0; i < 200 && !window->isVisible(); ++i)
            QTest::qWait(5);
    }
    Q_DISABLE_COPY_MOVE(PseudoWindow)

    QTemporaryDir dir;
    ReadingPrompter prompter;
    std::unique_ptr<TFormMain> window;
};

/** A source of the program's kind that LAME converts, of the length given. */
QString goodSource(const QString &folder, bool encoder, double seconds)
{
    const QString wav = folder + QStringLiteral("/good.wav");
    TestSupport::writeWav(wav, seconds);
    if (encoder)
        return wav;
    const QString mp3 = folder + QStringLiteral("/good.mp3");
    QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3});
    QFile::remove(wav);
    return mp3;
}

/** A source of the program's kind that LAME cannot read. */
QString badSource(const QString &folder, bool encoder)
{
    if (encoder) {
        const QString wav = folder + QStringLiteral("/bad.wav");
        TestSupport::writeUnreadableWav(wav, 0.5);
        return wav;
    }
    const QString mp3 = folder + QStringLiteral("/bad.mp3");
    QFile file(mp3);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(4000, '\x55'));
    return mp3;
}

} // namespace

/**
 * Under a pseudo-translation of every text in the catalogue, no window, dialog, menu, hint, question or accessible
 * name of either program shows a word in English: each text a person reads went through the translation.
 */
class TestPseudoWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void window_everyTextTranslated_data();
    void window_everyTextTranslated();
    void dialogs_everyTextTranslated_data();
    void dialogs_everyTextTranslated();
    void batch_everyTextTranslated_data();
    void batch_everyTextTranslated();

private:
    void programs();

    QTranslator m_pseudo;
    QtWordsInBrackets m_qtWords;
};

void TestPseudoWalk::initTestCase()
{
    QVERIFY(m_pseudo.load(QStringLiteral(TOLVANE_PSEUDO_QM)));
    QCoreApplication::installTranslator(&m_qtWords);
    QCoreApplication::installTranslator(&m_pseudo);
    // The pseudo-translation works: a text of the catalogue comes back in brackets.
    QCOMPARE(QCoreApplication::translate("DialogTexts", "Hint"), QString::fromUtf8("⟦Ĥîñţ⟧"));
}

void TestPseudoWalk::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_pseudo);
    QCoreApplication::removeTranslator(&m_qtWords);
}

void TestPseudoWalk::programs()
{
    QTest::addColumn<bool>("encoder");
    QTest::newRow("Tolvane") << true;
    QTest::newRow("Mirrosk") << false;
}

void TestPseudoWalk::window_everyTextTranslated_data()
{
    programs();
}

void TestPseudoWalk::window_everyTextTranslated()
{
    QFETCH(bool, encoder);
    PseudoWindow f(encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk());
    TFormMain &window = *f.window;
    QVERIFY(window.isVisible());
    // A file the program does not take: the line that says so.
    const QString notes = f.dir.filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    window.AddFiles({notes});
    QList<ShownText> texts = TestSupport::shownTexts(&window);
    texts += TestSupport::shownTexts(window.desktop().menu());
    TestSupport::addShown(texts, QStringLiteral("tray tooltip"), window.desktop().toolTip(), nullptr);
    window.desktop().sendToTray();
    TestSupport::addShown(texts, QStringLiteral("tray tooltip in the tray"), window.desktop().toolTip(), nullptr);
    window.desktop().restore();
    // The walk reads the texts it should: the window's buttons and its menus' items are among them.
    QVERIFY(texts.size() > 30);
    const QStringList found = TestSupport::untranslated(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudoWalk::dialogs_everyTextTranslated_data()
{
    programs();
}

void TestPseudoWalk::dialogs_everyTextTranslated()
{
    QFETCH(bool, encoder);
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    PseudoWindow f(program);
    TFormMain &window = *f.window;

    TFormOptions options(program, &window);
    QList<ShownText> texts = TestSupport::shownTexts(&options);
    f.prompter.readNextModal();
    window.mnuAbout->trigger();
    window.AppException(std::make_exception_ptr(std::runtime_error("E 4711")));
    window.ActionAddFolder->trigger();
    window.ActionAddFiles->trigger();
    window.Contents1->trigger();
    QVERIFY(window.helpViewer());
    texts += TestSupport::shownTexts(window.helpViewer());
    window.helpViewer()->close();
    texts += f.prompter.read;
    // The options' tabs, the about box, the error report, the folder picker and the open dialog were read.
    QVERIFY2(texts.size() > 80, qPrintable(QString::number(texts.size())));
    const QStringList found = TestSupport::untranslated(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudoWalk::batch_everyTextTranslated_data()
{
    programs();
}

void TestPseudoWalk::batch_everyTextTranslated()
{
    QFETCH(bool, encoder);
    PseudoWindow f(encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk());
    TFormMain &window = *f.window;
    const QString bad = badSource(f.dir.path(), encoder);
    const QString good = goodSource(f.dir.path(), encoder, 20);
    QVERIFY(QFile::exists(good));
    window.AddFiles({bad, good});
    const QAbstractItemModel &list = *window.ListViewFiles->model();
    QCOMPARE(list.rowCount(), 2);

    // While converting: the window's batch texts, and the question whether to stop, answered "stop now".
    QList<ShownText> converting;
    TestSupport::onceConverting(&window, window.batch(), [&] {
        converting = TestSupport::shownTexts(&window);
        window.btnCancel->click();
    });
    window.btnDecode->click();
    TestSupport::waitUntilIdle(window.batch());
    // After the batch: the failed row's reason, the offer of the log and the log viewer.
    QList<ShownText> texts = converting + f.prompter.read + TestSupport::shownTexts(&window);
    for (int row = 0; row < list.rowCount(); ++row) {
        for (int column = 0; column < list.columnCount(); ++column) {
            const QModelIndex index = list.index(row, column);
            TestSupport::addShown(texts, QStringLiteral("list row's tooltip"), index.data(Qt::ToolTipRole).toString(),
                                  nullptr);
            TestSupport::addShown(texts, QStringLiteral("list row"), index.data(Qt::DisplayRole).toString(), nullptr);
        }
    }
    QVERIFY(!converting.isEmpty());
    // The stop question, the offer of the log and the log viewer were all read.
    QVERIFY2(f.prompter.read.size() > 10, qPrintable(QString::number(f.prompter.read.size())));
    const QStringList found = TestSupport::untranslated(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestPseudoWalk)
#include "tst_pseudowalk.moc"
