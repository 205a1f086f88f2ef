#pragma once

#include "engine/audio/Decoder.h"

namespace Velmora::Engine {

class Speaker;

/// One sound on its way to a speaker that is on. It is decoded as it plays, and stops when this is destroyed.
class Voice {
public:
    Voice(const Speaker& speaker, const Path& file, bool loops);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Called every frame; the first call starts it.
    void Update(float gain);
    /// All of it has been heard.
    bool IsOver() const { return _isOver; }

private:
    int Query(int property) const;
    void DropPlayedPieces();
    /// False at the end of the sound.
    bool QueuePiece();

    const Speaker& _speaker;
    Decoder _decoder;
    const bool _loops;
    unsigned _source = 0;
    bool _isOver = false;
};

}  // namespace Velmora::Engine
