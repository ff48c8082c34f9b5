/*
 * Each create() makes a new backend; the device chooser is asked anew each time, so a change
 * applies to the next recording.
 */
#include "audio/capturebackendfactory.h"

#include "audio/capturemicrophone.h"

std::unique_ptr<CaptureBackend> MicrophoneCaptureFactory::create()
{
    return std::make_unique<MicrophoneCapture>(m_chosenDevice ? m_chosenDevice() : QByteArray());
}

std::unique_ptr<CaptureBackend> FileFedCaptureFactory::create()
{
    return std::make_unique<FileFedCapture>(m_source, m_options);
}
