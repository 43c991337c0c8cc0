// Where each program keeps its settings, list and log: beside itself when it can write there, else in the
// user's XDG folders.

#include "apperror.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "testsupport.h"
#include "userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using TestSupport::SessionFixture;

namespace {

/** Sets or unsets an environment variable for the life of the object. */
class EnvironmentValue
{
public:
    // The old value and whether it was set are both read before the body changes the variable.
    // Both are needed, since qgetenv() gives an empty array for an unset variable and for one set
    // to nothing.
    EnvironmentValue(const char *name, const QString &value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        // A null string unsets the variable, while an empty one that is not null sets it to
        // nothing: QString() and "" are not the same here.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentValue()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would put the old value back a second time, at the end of its own life.
    Q_DISABLE_COPY_MOVE(EnvironmentValue)

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

} // namespace

class TestUserFolders : public QObject
{
    Q_OBJECT

private slots:
    void filesOfABatch_data();
    void filesOfABatch();
    void homeThatCannotBeWritten_raisesTheFilesErrors();
    void probe_triesTheFolder();
};

void TestUserFolders::filesOfABatch_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<QString>("configHome"); // relative to the scratch folder; null: unset
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<QString>("settingsFolder"); // relative to the scratch folder; empty: the program folder
    QTest::addColumn<QString>("stateFolder");
    QTest::newRow("writable program folder") << true << "config"
                                             << "state"
                                             << ""
                                             << "";
    QTest::newRow("read-only, variables set") << false << "config"
                                              << "state"
                                              << "config/tolvane/"
                                              << "state/tolvane/";
    QTest::newRow("read-only, variables unset") << false << QString() << QString() << "home/.config/tolvane/"
                                                << "home/.local/state/tolvane/";
    // The XDG rules ignore a relative path.
    QTest::newRow("read-only, relative variables") << false << "!relative"
                                                   << "!relative"
                                                   << "home/.config/tolvane/"
                                                   << "home/.local/state/tolvane/";
}

void TestUserFolders::filesOfABatch()
{
    QFETCH(bool, besideProgram);
    QFETCH(QString, configHome);
    QFETCH(QString, stateHome);
    QFETCH(QString, settingsFolder);
    QFETCH(QString, stateFolder);
    QTemporaryDir scratch;
    // A null value stays null and so unsets the variable. A leading "!" is cut off and the rest
    // handed on as it is, so "!relative" gives the relative path "relative"; "config" becomes a
    // path in the scratch folder.
    const auto variable = [&](const QString &value) {
        if (value.isNull())
            return QString();
        return value.startsWith('!') ? value.mid(1) : scratch.filePath(value);
    };
    // The variables are set before the fixture is made, so that whatever it reads from them points
    // into the scratch folder. Being destroyed in reverse order, the fixture is gone before the
    // user's own values return.
    const EnvironmentValue home("HOME", scratch.filePath("home"));
    const EnvironmentValue config("XDG_CONFIG_HOME", variable(configHome));
    const EnvironmentValue state("XDG_STATE_HOME", variable(stateHome));

    SessionFixture f(ProgramDescription::tolvane(), besideProgram);
    // The folders in the table end in a slash because the name is put straight behind them:
    // "state/tolvane/" and "Tolvane.log" give "state/tolvane/Tolvane.log" in the scratch folder.
    const auto where = [&](const QString &folder, const QString &name) {
        return folder.isEmpty() ? f.path(name) : scratch.filePath(folder + name);
    };
    f.session.loadSettings();
    // The converter and the chime stay where the program is.
    QCOMPARE(f.globals.ConverterPath, f.path("Lame"));
    f.useStandIn(TestSupport::capturedChunks("lame3100-encode-two-seconds.txt"));
    f.add("a.wav");
    f.session.saveFileList();
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);

    QCOMPARE(f.session.settingsFile().fileName(), where(settingsFolder, "tolvane.ini"));
    QCOMPARE(f.session.listFile().fileName(), where(stateFolder, "Tolvane.lst"));
    QVERIFY(QFileInfo(where(settingsFolder, "tolvane.ini")).size() > 0);
    QVERIFY(QFileInfo::exists(where(stateFolder, "Tolvane.lst")));
    QVERIFY(TestSupport::readAll(where(stateFolder, "Tolvane.log")).contains("Encoded one file in "));
    // With a writable program folder all three files must stand in it; otherwise none may, which
    // also catches a file written to both places.
    for (const char *name : {"tolvane.ini", "Tolvane.lst", "Tolvane.log"})
        QCOMPARE(QFileInfo::exists(f.path(name)), besideProgram);
}

void TestUserFolders::homeThatCannotBeWritten_raisesTheFilesErrors()
{
    QTemporaryDir scratch;
    // A plain file in the middle of the path keeps any folder below it from being made, for root
    // as well, which permission bits would not do.
    QVERIFY(TestSupport::writeAll(scratch.filePath("a file"), "not a folder"));
    const EnvironmentValue home("HOME", scratch.filePath("a file/home"));
    const EnvironmentValue config("XDG_CONFIG_HOME", QString());
    const EnvironmentValue state("XDG_STATE_HOME", QString());

    SessionFixture f(ProgramDescription::mirrosk(), false);
    const QString settings = scratch.filePath("a file/home/.config/mirrosk/mirrosk.ini");
    const QString list = scratch.filePath("a file/home/.local/state/mirrosk/Mirrosk.lst");
    QCOMPARE(f.session.settingsFile().fileName(), settings);
    try {
        f.session.saveSettings();
        QFAIL("the settings were written");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), "Unable to write to " + settings);
    }
    // This needs a try of its own, as the first error has already left the block above.
    try {
        f.session.saveFileList();
        QFAIL("the list was written");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), "Cannot create file " + list);
    }
}

void TestUserFolders::probe_triesTheFolder()
{
    QTemporaryDir scratch;
    QVERIFY(UserFolders::canWriteIn(scratch.path()));
    QVERIFY(!UserFolders::canWriteIn(scratch.filePath("missing")));
    QVERIFY(QDir(scratch.path()).mkdir("locked"));
    // Read and execute stay, so the folder can still be listed below; only writing is taken away.
    QVERIFY(QFile::setPermissions(scratch.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    // Root writes into a folder whatever its bits say, and so may the program.
    QCOMPARE(UserFolders::canWriteIn(scratch.filePath("locked")), ::geteuid() == 0);
    // Where the probe could write, it must have cleaned up after itself. Hidden entries count too,
    // so a leftover file with a dot name would show.
    QVERIFY(
        QDir(scratch.filePath("locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QFile::setPermissions(scratch.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Neither program file exists: the folder part of the path alone decides the answer.
    QCOMPARE(UserFolders(scratch.filePath("Tolvane")).besideProgram(), true);
    QCOMPARE(UserFolders(scratch.filePath("missing/Tolvane")).besideProgram(), false);
}

QTEST_GUILESS_MAIN(TestUserFolders)
#include "tst_userfolders.moc"
