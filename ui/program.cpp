#include "program.h"

#include "tapplication.h"
#include "tformmain.h"

int runProgram(const ProgramDescription &program, int argc, char **argv)
{
    TApplication app(argc, argv);
    TFormMain window(std::make_unique<ConverterSession>(program, QCoreApplication::applicationFilePath()),
                     app.arguments().mid(1));
    return app.exec();
}
