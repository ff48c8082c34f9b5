// Decodes and cuts one audio file into pieces as an import does, then reports the time taken,
// the pieces, and the process's peak resident memory (which must not grow with the file's
// length). decode_memory.sh makes a two-hour file and runs this on it.
//
//   bench_audiofile FILE [--whole]   (--whole also writes the whole converted recording)
#include "audio/audiofilesplitter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool whole = arguments.removeAll(QStringLiteral("--whole")) > 0;
    QTextStream out(stdout);
    if (arguments.size() != 1) {
        out << "usage: bench_audiofile FILE [--whole]" << Qt::endl;
        return 2;
    }
    QTemporaryDir dir;
    const double before = peakMegabytes();
    QElapsedTimer timer;
    timer.start();
    const SplitAudioFile split = audiofilesplitter::split(
        arguments[0], dir.path(), whole ? dir.filePath(QStringLiteral("whole.wav")) : QString());
    const double seconds = timer.elapsed() / 1000.0;
    if (split.error) {
        out << "error: " << *split.error << Qt::endl;
        return 1;
    }
    const double audio = split.totalSamples / 16000.0;
    out << "audio: " << audio / 60 << " min in " << split.pieces.size() << " pieces\n"
        << "decode+cut: " << seconds << " s (" << audio / seconds << "x real time)\n"
        << "peak RSS before: " << before << " MB, after: " << peakMegabytes() << " MB" << Qt::endl;
    return 0;
}
