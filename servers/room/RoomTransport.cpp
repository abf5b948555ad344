// The room server's transport: the listening socket, the links and the epoll loop, the writes of what the links
// queued, the closes, and the time checks of the links and rooms.
#include "room/RoomServerImpl.h"

namespace room {

bool RoomServer::Impl::Listen() {
    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd < 0) return false;
    int yes = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(options.port));
    if (::inet_pton(AF_INET, options.host.c_str(), &address.sin_addr) != 1 ||
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd, 1024) != 0) {
        eng::log::Error("room: cannot listen on {}:{}: {}", options.host, options.port, std::strerror(errno));
        ::close(listenFd);
        listenFd = -1;
        return false;
    }
    socklen_t size = sizeof address;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &size);
    epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event listen{};
    listen.events = EPOLLIN;
    listen.data.u64 = kListenTag;
    if (epollFd < 0 || ::epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &listen) != 0) {
        eng::log::Error("room: cannot watch the listening socket: {}", std::strerror(errno));
        ::close(listenFd);
        listenFd = -1;
        if (epollFd >= 0) ::close(epollFd);
        epollFd = -1;
        return false;
    }
    port = ntohs(address.sin_port);
    return true;
}

void RoomServer::Impl::AcceptAll(std::int64_t now) {
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Links that have not entered a room hold little each, and only so many of them at once.
        if (pendingLinks >= static_cast<std::size_t>(settings.pendingLinks)) {
            ::close(fd);
            if (refusedLinks++ % 1000 == 0)
                eng::log::Warning("room: refused a link: {} links have not entered a room yet ({} refused so far)",
                                  pendingLinks, refusedLinks);
            continue;
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSocketBufferBytes, sizeof kSocketBufferBytes);
        const std::uint64_t serial = ++nextSerial;
        LinkState& state = links[serial];
        state.link = std::make_unique<RoomLink>(fd, serial, settings.sendQueueBytes, now, &pending);
        state.link->SetFrameLimit(settings.pendingFrameBytes);
        state.enterDeadline = now + static_cast<std::int64_t>(settings.enterSeconds) * 1000;
        ++pendingLinks;
        Watch(state, EPOLL_CTL_ADD, false);
        LinkChanged(serial);
        state.netId = kProvisionalPrefix + std::to_string(serial);
        linkCount = links.size();
        Send(serial, ordered_json{{"NetID", state.netId}});
    }
}

// The link has entered a room (its account confirmed) or is gone: no longer counted among the pending ones.
void RoomServer::Impl::Entered(LinkState& state) {
    if (!state.pending) return;
    state.pending = false;
    --pendingLinks;
}

LinkState* RoomServer::Impl::LinkOf(std::uint64_t serial) {
    auto it = links.find(serial);
    return it == links.end() || it->second.link->Closing() ? nullptr : &it->second;
}

void RoomServer::Impl::SendText(std::uint64_t serial, const std::string& text) {
    if (LinkState* state = LinkOf(serial)) state->link->Send(text);
}

// To every member of the room with a link, but `except`.
void RoomServer::Impl::SendRoom(Room& room, const ordered_json& message, const std::string& except) {
    const std::string text = message.dump();
    for (const Member& member : room.members)
        if (member.link && member.aid != except) {
            SendText(member.link, text);
            ++relayed;
        }
}

void RoomServer::Impl::Close(std::uint64_t serial, std::string reason) {
    if (auto it = links.find(serial); it != links.end()) it->second.link->MarkClosing(std::move(reason));
}

// Registers or changes what the loop waits for on a link: input always, room to write while its queue waits.
void RoomServer::Impl::Watch(LinkState& state, int operation, bool write) {
    epoll_event event{};
    event.events = EPOLLIN | (write ? EPOLLOUT : 0u);
    event.data.u64 = state.link->Serial();
    if (::epoll_ctl(epollFd, operation, state.link->Fd(), &event) != 0)
        state.link->MarkClosing(std::string("cannot watch the socket: ") + std::strerror(errno));
    state.link->watchingWrite = write;
}

void RoomServer::Impl::Step(int waitMs) {
    epoll_event events[kMaxEvents];
    if (!pending.closing.empty() || !pending.writing.empty()) waitMs = 0;
    const int ready = ::epoll_wait(epollFd, events, kMaxEvents, waitMs);
    const std::int64_t now = clock();
    std::vector<std::string> payloads;
    for (int i = 0; i < ready; ++i) {
        const std::uint64_t serial = events[i].data.u64;
        if (serial == kListenTag) {
            AcceptAll(now);
            continue;
        }
        auto it = links.find(serial);
        if (it == links.end() || it->second.link->Closing()) continue;
        RoomLink& link = *it->second.link;
        if (events[i].events & EPOLLOUT) {
            link.WriteListed(true);
            pending.writing.push_back(serial);
        }
        if ((events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) == 0) continue;
        payloads.clear();
        link.Read(payloads, now);
        for (const std::string& payload : payloads) {
            if (!LinkOf(serial)) break;
            Receive(serial, payload, now);
        }
    }
    TakeAnswers(now);
    if (now < lastTimerCheck) {
        // The clock went back: every reminder may be late.
        for (const auto& [serial, state] : links)
            LinkChanged(serial);
        for (const auto& [id, room] : rooms)
            RoomChanged(room);
    }
    lastTimerCheck = now;
    if (now >= std::min(linkTimers.Next(), roomTimers.Next())) CheckTimers(now);
    CloseMarked();
    FlushPending();
    CloseMarked();
}

// Writes the queues of the links that queued frames this step (or whose sockets took bytes again); a queue the
// socket does not take whole is watched for room to write.
void RoomServer::Impl::FlushPending() {
    std::vector<std::uint64_t> writing;
    writing.swap(pending.writing);
    // The sockets are written side by side, each by one thread (a link the loop listed twice, for a frame and
    // for room to write, is written once); what follows from each write is the loop's again.
    std::sort(writing.begin(), writing.end());
    writing.erase(std::unique(writing.begin(), writing.end()), writing.end());
    std::vector<LinkState*> states;
    flushing.clear();
    for (std::uint64_t serial : writing) {
        auto it = links.find(serial);
        if (it == links.end() || it->second.link->Closing()) continue;
        states.push_back(&it->second);
        flushing.push_back(it->second.link.get());
    }
    flushPool.Flush(flushing, flushErrors);
    for (std::size_t i = 0; i < states.size(); ++i) {
        LinkState& state = *states[i];
        if (flushErrors[i] != 0) {
            state.link->MarkClosing(std::string("send failed: ") + std::strerror(flushErrors[i]));
            continue;
        }
        const bool waiting = state.link->WantsWrite();
        // A link watched for room to write is listed again when the socket has room.
        state.link->WriteListed(waiting);
        if (waiting != state.link->watchingWrite) Watch(state, EPOLL_CTL_MOD, waiting);
    }
}

void RoomServer::Impl::CloseMarked() {
    // In serial order, as a scan of the links would close them.
    std::vector<std::uint64_t> closing;
    closing.swap(pending.closing);
    std::sort(closing.begin(), closing.end());
    for (std::uint64_t serial : closing) {
        auto it = links.find(serial);
        if (it == links.end()) continue;
        LinkState& state = it->second;
        eng::log::Info("room: closed the link of {}: {}", eng::log::Outside(state.netId, 80),
                       state.link->CloseReason());
        if (state.final) {
            if (auto held = accounts.find(state.netId); held != accounts.end() && held->second == serial)
                accounts.erase(held);
        }
        Entered(state);
        const std::string roomId = state.roomId;
        const std::string netId = state.netId;
        state.link->Flush(); // what is queued (a "JoinErr") goes out when the socket takes it
        ::epoll_ctl(epollFd, EPOLL_CTL_DEL, state.link->Fd(), nullptr);
        links.erase(it);
        linkCount = links.size();
        if (!roomId.empty()) Leave(roomId, netId);
    }
}

// Runs the time checks of the links and rooms whose reminders are due, and schedules each for its next.
void RoomServer::Impl::CheckTimers(std::int64_t now) {
    const std::int64_t idleMs = static_cast<std::int64_t>(settings.idleSeconds) * 1000;
    const std::int64_t never = std::numeric_limits<std::int64_t>::max();
    for (const std::uint64_t serial : linkTimers.TakeDue(now)) {
        auto found = links.find(serial);
        if (found == links.end() || found->second.link->Closing()) continue;
        LinkState& state = found->second;
        if (idleMs > 0 && now - state.link->LastReceived() > idleMs) {
            state.link->MarkClosing("silent for more than " + std::to_string(settings.idleSeconds) + " s");
            continue;
        }
        if (state.checking && now >= state.checkDeadline) {
            state.link->MarkClosing("the game server did not answer the member check within " +
                                    std::to_string(settings.memberCheckSeconds) + " s");
            continue;
        }
        const bool entering = !state.final && !state.checking;
        if (entering && now >= state.enterDeadline) {
            state.link->MarkClosing("no room created or joined within " + std::to_string(settings.enterSeconds) + " s");
            continue;
        }
        std::int64_t next = never;
        if (idleMs > 0) next = std::min(next, state.link->LastReceived() + idleMs + 1);
        if (state.checking) next = std::min(next, state.checkDeadline);
        if (entering) next = std::min(next, state.enterDeadline);
        if (next != never) linkTimers.Schedule(serial, next);
    }
    const std::vector<std::string> due = roomTimers.TakeDue(now);
    std::vector<std::string> starting;
    std::vector<std::string> fights;
    for (const std::string& id : due) {
        auto found = rooms.find(id);
        if (found == rooms.end()) continue;
        Room& room = found->second;
        if (room.phase == Room::Phase::Starting && now >= room.startDeadline) starting.push_back(id);
        if (now >= room.nextReport) Report(room, now);
        if (room.phase == Room::Phase::Battle) fights.push_back(id);
    }
    for (const std::string& id : starting)
        if (auto it = rooms.find(id); it != rooms.end()) StartBattle(it->second, now);
    std::map<std::string, std::int64_t> fightNext;
    for (const std::string& id : fights)
        if (auto it = rooms.find(id); it != rooms.end()) fightNext[id] = it->second.rules->Tick(it->second, now);
    for (const std::string& id : due) {
        auto found = rooms.find(id);
        if (found == rooms.end()) continue;
        const Room& room = found->second;
        // A start may have set deadlines of its own: the room is looked at again in the next step.
        if (std::binary_search(starting.begin(), starting.end(), id)) {
            RoomChanged(room);
            continue;
        }
        std::int64_t next = room.nextReport;
        if (room.phase == Room::Phase::Starting) next = std::min(next, room.startDeadline);
        if (auto fight = fightNext.find(id); fight != fightNext.end()) next = std::min(next, fight->second);
        roomTimers.Schedule(id, next);
    }
}

void RoomServer::Impl::TakeAnswers(std::int64_t now) {
    std::vector<CheckResult> checks;
    std::vector<AIResult> ais;
    std::vector<EndResult> ends;
    {
        std::lock_guard lock(answersMutex);
        checks.swap(checkAnswers);
        ais.swap(aiAnswers);
        ends.swap(endAnswers);
    }
    for (auto& result : checks)
        Checked(result.link, std::move(result.answer), now);
    for (auto& result : ais)
        AIArrived(result, now);
    for (auto& result : ends)
        if (auto it = rooms.find(result.roomId); it != rooms.end()) Ended(it->second, result.aid, result.answer, now);
}

} // namespace room
