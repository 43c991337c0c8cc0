#include "sourcelevel.h"

#include <QFile>

#include <memory>
#include <sndfile.h>

namespace SourceLevel {

std::optional<double> floatPeak(const QString &path)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE *)> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), &sf_close);
    if (!file)
        return std::nullopt;
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if (subtype != SF_FORMAT_FLOAT && subtype != SF_FORMAT_DOUBLE)
        return std::nullopt;
    double peak = 0;
    // The same scan libsndfile makes for LAME, so the two agree on the peak to the last bit.
    if (sf_command(file.get(), SFC_CALC_SIGNAL_MAX, &peak, sizeof peak) != 0)
        return std::nullopt;
    return peak;
}

QString scaleSwitch(double peak)
{
    // A silent float file is scaled by 1/0 on the way in; a scale of 0 keeps it silent instead of noise.
    return QStringLiteral(" --scale ") + QString::number(peak, 'g', 9);
}

} // namespace SourceLevel
