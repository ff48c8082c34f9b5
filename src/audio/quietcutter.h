#pragma once

#include <QtGlobal>
#include <functional>
#include <span>
#include <vector>

// Cuts a stream of samples into pieces no longer than a recording, each cut placed in a quiet
// moment so that no word is split: in the last stretch before the limit, the middle of the
// longest run of quiet frames (the latest of equal runs). A frame is quiet when its energy is
// a hundredth (-20 dB) of the loudest frame of that stretch or less, or when it is nearly
// silent. Without any quiet frame the piece ends at the limit.
// Every sample goes into exactly one piece, in order: nothing is lost or repeated at a cut.
class QuietCutter {
public:
    struct Settings {
        qint64 longestPiece = 180 * 16000; // three minutes at 16 kHz
        qint64 searchedStretch = 30 * 16000;
        qint64 frame = 320; // 20 ms
    };
    using PieceHandler = std::function<bool(std::span<const qint16> piece)>;

    // onPiece receives each finished piece; returning false stops the cutting (push and finish
    // then return false).
    explicit QuietCutter(PieceHandler onPiece) : QuietCutter(Settings{}, std::move(onPiece)) {}
    QuietCutter(Settings settings, PieceHandler onPiece);

    bool push(std::span<const qint16> samples);
    // Hands over what is left as the last piece (nothing when no sample came).
    bool finish();

    // Where, within pending (longer than a piece may be), the next cut goes.
    static qint64 cutPoint(std::span<const qint16> pending, const Settings &settings);

private:
    Settings m_settings;
    PieceHandler m_onPiece;
    std::vector<qint16> m_pending;
};
