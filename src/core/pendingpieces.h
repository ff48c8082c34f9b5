#pragma once

#include <QString>
#include <optional>
#include <vector>

// The kept audio of an imported file that was cut into pieces, cut again at the boundaries
// stored with it: no new decode or quiet search, one piece written at a time. The kept file is
// the converted recording (16 kHz mono 16-bit WAV) whose length is the pieces' sum.
class PendingPieces {
public:
    PendingPieces(QString wholeFile, std::vector<qint64> pieceSamples);

    // Checks the kept file against the pieces; nullopt when it fits, else why not.
    std::optional<QString> check() const;
    // A kept recording with no pieces stored (one adopted after a crash may be a long import):
    // where to cut it at quiet moments when it is in the recording format and longer than one
    // recording may be, each piece's length in samples; nullopt when it can be sent whole.
    static std::optional<std::vector<qint64>> cutIfLong(const QString &file);

    // Writes piece `index` (0-based) as "piece-N.wav" into folder; its path, or nullopt with
    // *error.
    std::optional<QString> write(int index, const QString &folder, QString *error) const;

private:
    QString m_wholeFile;
    std::vector<qint64> m_pieceSamples;
};
