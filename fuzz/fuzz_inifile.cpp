// Any file as the settings file and as a PLS playlist; a value written into it reads back as written.

#include "fuzzsupport.h"
#include "inifile.h"
#include "playlistreaders.h"
#include "programdescription.h"
#include "settingsfile.h"
#include "tglobalvars.h"
#include "tmp3settings.h"
#include "userfolders.h"

// The input goes into tolvane.ini in the scratch folder. The PLS reader gets that path itself, the
// settings code a program path in the same folder. Results that go unused here are still worth
// asking for, since a crash on the way counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::scratchFile(QStringLiteral("tolvane.ini"), data, size);
    PlaylistReaders::ReadPLSPlaylist(path);

    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::tolvane(),
                          UserFolders(FuzzSupport::scratchFolder().filePath("Tolvane"), true));
    settings.assignDefaults(globals, mp3);
    settings.LoadSettings(globals, mp3);
    // Whatever job count the input names, the loaded one has to lie between 1 and maxJobs().
    FuzzSupport::require(globals.Jobs >= 1 && globals.Jobs <= TSettings::maxJobs());
    for (const QString &section : {QStringLiteral("General"), QStringLiteral("Options"), QStringLiteral("Files")})
        settings.ini().readSection(section);

    IniFile &ini = settings.ini();
    // At run time each backslash pair here is two characters, at the end too.
    const QString value = QStringLiteral("C:\\\\Music & more\\\\");
    ini.writeString(QStringLiteral("General"), QStringLiteral("OutDir"), value);
    FuzzSupport::require(ini.readString(QStringLiteral("General"), QStringLiteral("OutDir"), QString()) == value);
    return 0;
}
