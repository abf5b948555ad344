/*
 * Ends the content workers one after another on the calling thread, returning once the last wait
 * is over.
 */
#include "content/ContentWorkers.h"

#include "content/GamePatchDownload.h"
#include "content/HttpDownload.h"
#include "content/LZMAHelper.h"
#include "content/StaticDataControl.h"
#include "content/ThreadStaticDataControl.h"
#include "content/UpkExtractHelper.h"
#include "content/ZipControl.h"

namespace Game {

void ContentWorkers::StopAndJoin() {
    if (GamePatchDownload* download = GamePatchDownload::Current()) {
        // Asked to stop before the wait, which could otherwise last for the rest of the transfer.
        download->Stop();
        if (const auto transfer = download->HttpDownload) transfer->Wait();
    }
    ZipControl::Close();
    ZipControl::Wait();
    LZMAHelper::Join();
    UpkExtractHelper::Join();
    // Null when there is no table control, and then there is no queue to join.
    if (StaticDataControl* tables = StaticDataControl::Existing()) {
        if (const auto& queue = tables->CurrentQueue()) queue->Join();
    }
}

} // namespace Game
