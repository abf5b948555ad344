// The room server's transport: the listening socket, the links and the epoll loop of each shard, the hand-overs
// between shards, the writes of what the links queued, the closes, and the time checks of the links and rooms.
#include <sys/eventfd.h>

#include "room/RoomServerImpl.h"

namespace room {

// The first shard's draws are seeded with the server's seed (a stepped server's are the same as ever); the others'
// with seeds of their own.
RoomShard::RoomShard(RoomServer::Impl& s, int i, int flushThreads, std::int64_t flushInterval)
    : server(s), index(i), options(s.options), settings(s.options.settings), clock(s.clock), gameServer(s.gameServer),
      keys(s.keys), resources(s.resources),
      seeds(s.options.seed + static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull),
      flushPool(flushThreads, s.options.settings.sendRing), flushIntervalMs(flushInterval) {}

RoomShard::~RoomShard() {
    Clear();
}

// The shard's epoll with its inbox in it; the first shard listens too.
bool RoomShard::Open() {
    epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    inboxFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.u64 = kInboxTag;
    if (epollFd < 0 || inboxFd < 0 || ::epoll_ctl(epollFd, EPOLL_CTL_ADD, inboxFd, &wake) != 0) {
        eng::log::Error("room: cannot make the loop's epoll: {}", std::strerror(errno));
        return false;
    }
    return index != 0 || Listen();
}

bool RoomShard::Listen() {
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
    epoll_event listen{};
    listen.events = EPOLLIN;
    listen.data.u64 = kListenTag;
    if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &listen) != 0) {
        eng::log::Error("room: cannot watch the listening socket: {}", std::strerror(errno));
        ::close(listenFd);
        listenFd = -1;
        return false;
    }
    server.port = ntohs(address.sin_port);
    return true;
}

void RoomShard::AcceptAll(std::int64_t now) {
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Links that have not entered a room hold little each, and only so many of them at once.
        if (server.pendingLinks >= static_cast<std::size_t>(settings.pendingLinks)) {
            ::close(fd);
            if (refusedLinks++ % 1000 == 0)
                eng::log::Warning("room: refused a link: {} links have not entered a room yet ({} refused so far)",
                                  server.pendingLinks.load(), refusedLinks);
            continue;
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSocketBufferBytes, sizeof kSocketBufferBytes);
        ++server.pendingLinks;
        // The shards take the new links in turn.
        const auto to = static_cast<std::size_t>(nextAccept++ % server.shards.size());
        if (to == static_cast<std::size_t>(index)) {
            AddLink(fd, now);
        } else {
            Handover accepted;
            accepted.kind = Handover::Kind::Accepted;
            accepted.fd = fd;
            server.shards[to]->Post(std::move(accepted));
        }
    }
}

// A socket the acceptor took (and counted among the pending links) becomes a link of this shard.
void RoomShard::AddLink(int fd, std::int64_t now) {
    const std::uint64_t serial = ++server.nextSerial;
    LinkState& state = links[serial];
    state.link = std::make_unique<RoomLink>(fd, serial, settings.sendQueueBytes, now, &pending);
    state.link->SetFrameLimit(settings.pendingFrameBytes);
    state.enterDeadline = now + static_cast<std::int64_t>(settings.enterSeconds) * 1000;
    Watch(state, EPOLL_CTL_ADD, false);
    LinkChanged(serial);
    state.netId = kProvisionalPrefix + std::to_string(serial);
    linkCount = links.size();
    Send(serial, ordered_json{{"NetID", state.netId}});
}

void RoomShard::Post(Handover handover) {
    {
        std::lock_guard lock(inboxMutex);
        inbox.push_back(std::move(handover));
    }
    const std::uint64_t one = 1;
    if (::write(inboxFd, &one, sizeof one) < 0 && errno != EAGAIN)
        eng::log::Error("room: cannot wake loop {}: {}", index, std::strerror(errno));
}

// What the other shards handed over, in the order they did.
void RoomShard::TakeInbox(std::int64_t now) {
    std::uint64_t count = 0;
    if (::read(inboxFd, &count, sizeof count) < 0 && errno != EAGAIN)
        eng::log::Error("room: cannot read the inbox of loop {}: {}", index, std::strerror(errno));
    std::vector<Handover> taken;
    {
        std::lock_guard lock(inboxMutex);
        taken.swap(inbox);
    }
    for (Handover& handover : taken) {
        switch (handover.kind) {
        case Handover::Kind::Accepted:
            AddLink(handover.fd, now);
            break;
        case Handover::Kind::Moved:
            Arrived(std::move(handover.state), now);
            break;
        case Handover::Kind::Replaced:
            Replace(handover.serial, handover.aid);
            break;
        }
    }
}

// Marks the link to move to the shard of the room it joins: what it sends meanwhile goes along, and the move
// happens at the end of the step, once nothing of this shard's step holds the link any more.
void RoomShard::MoveTo(LinkState& state, int shard, const std::string& roomId, const ordered_json& data) {
    state.movingTo = shard;
    state.request = ordered_json{{"JoinR", roomId}, {"Data", data}};
    moving.push_back(state.link->Serial());
}

void RoomShard::MoveMarked() {
    std::vector<std::uint64_t> marked;
    marked.swap(moving);
    for (const std::uint64_t serial : marked) {
        auto it = links.find(serial);
        // A link that closed meanwhile closes here.
        if (it == links.end() || it->second.link->Closing()) continue;
        const int to = it->second.movingTo;
        ::epoll_ctl(epollFd, EPOLL_CTL_DEL, it->second.link->Fd(), nullptr);
        Handover moved;
        moved.kind = Handover::Kind::Moved;
        moved.state = std::move(it->second);
        links.erase(it);
        linkCount = links.size();
        {
            std::lock_guard lock(server.directoryMutex);
            if (auto held = server.accounts.find(moved.state.netId);
                held != server.accounts.end() && held->second.serial == serial)
                held->second.shard = to;
        }
        server.shards[static_cast<std::size_t>(to)]->Post(std::move(moved));
    }
}

// A link another shard moved here for one of its rooms: it joins the room (or hears why not), then what it sent
// on the way is taken.
void RoomShard::Arrived(LinkState arriving, std::int64_t now) {
    const std::uint64_t serial = arriving.link->Serial();
    bool replaced = false;
    {
        std::lock_guard lock(server.directoryMutex);
        const auto held = server.accounts.find(arriving.netId);
        replaced = held == server.accounts.end() || held->second.serial != serial;
    }
    LinkState& state = links[serial];
    state = std::move(arriving);
    state.movingTo = -1;
    state.link->Rehome(&pending);
    Watch(state, EPOLL_CTL_ADD, false);
    LinkChanged(serial);
    linkCount = links.size();
    if (state.link->WantsWrite()) {
        state.link->WriteListed(true);
        pending.writing.push_back(serial);
    }
    if (replaced) {
        // A newer link of the account came while this one moved.
        state.final = false;
        state.link->MarkClosing("replaced by a new link of the account");
        return;
    }
    const ordered_json request = std::move(state.request);
    state.request = ordered_json();
    Join(state, TextOf(request, "JoinR"), request.contains("Data") ? request["Data"] : ordered_json::object(), now);
    std::vector<ordered_json> queued = std::move(state.queued);
    state.queued.clear();
    for (auto& message : queued)
        if (LinkOf(serial)) Take(serial, std::move(message), now);
}

// A newer link of the account replaced the link (a phone that changed network comes back): the link closes and
// leaves its room.
void RoomShard::Replace(std::uint64_t serial, const std::string& aid) {
    auto it = links.find(serial);
    if (it == links.end()) return;
    LinkState& previous = it->second;
    previous.link->MarkClosing("replaced by a new link of the account");
    const std::string roomId = previous.roomId;
    previous.roomId.clear();
    previous.final = false;
    if (!roomId.empty()) Leave(roomId, aid);
}

void RoomShard::Clear() {
    for (auto& [serial, state] : links)
        state.link->Flush();
    links.clear();
    rooms.clear();
    {
        std::lock_guard lock(inboxMutex);
        for (Handover& handover : inbox)
            if (handover.fd >= 0) ::close(handover.fd);
        inbox.clear(); // a moving link closes with its state
    }
    moving.clear();
    linkTimers.Clear();
    roomTimers.Clear();
    flushTimers.Clear();
    linkCount = 0;
    roomCount = 0;
    for (int* fd : {&listenFd, &inboxFd, &epollFd}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    pending = {};
}

// The link has entered a room (its account confirmed) or is gone: no longer counted among the pending ones.
void RoomShard::Entered(LinkState& state) {
    if (!state.pending) return;
    state.pending = false;
    --server.pendingLinks;
}

LinkState* RoomShard::LinkOf(std::uint64_t serial) {
    auto it = links.find(serial);
    return it == links.end() || it->second.link->Closing() ? nullptr : &it->second;
}

void RoomShard::SendText(std::uint64_t serial, const std::string& text) {
    if (LinkState* state = LinkOf(serial)) state->link->Send(text);
}

// To every member of the room with a link, but `except`.
void RoomShard::SendRoom(Room& room, const ordered_json& message, const std::string& except) {
    const std::string text = message.dump();
    for (const Member& member : room.members)
        if (member.link && member.aid != except) {
            SendText(member.link, text);
            ++relayed;
        }
}

void RoomShard::Close(std::uint64_t serial, std::string reason) {
    if (auto it = links.find(serial); it != links.end()) it->second.link->MarkClosing(std::move(reason));
}

// Registers or changes what the loop waits for on a link: input always, room to write while its queue waits.
void RoomShard::Watch(LinkState& state, int operation, bool write) {
    epoll_event event{};
    event.events = EPOLLIN | (write ? EPOLLOUT : 0u);
    event.data.u64 = state.link->Serial();
    if (::epoll_ctl(epollFd, operation, state.link->Fd(), &event) != 0)
        state.link->MarkClosing(std::string("cannot watch the socket: ") + std::strerror(errno));
    state.link->watchingWrite = write;
}

void RoomShard::Step(int waitMs) {
    epoll_event events[kMaxEvents];
    if (!pending.closing.empty() || !pending.writing.empty()) {
        waitMs = 0;
    } else if (flushTimers.Size() > 0) {
        // A queue waiting for its flush interval is written once the interval has passed, without a message to wake
        // the loop.
        const std::int64_t due = flushTimers.Next();
        const std::int64_t at = clock();
        waitMs = due <= at ? 0 : static_cast<int>(std::min<std::int64_t>(waitMs, due - at));
    }
    const int ready = ::epoll_wait(epollFd, events, kMaxEvents, waitMs);
    const std::int64_t now = clock();
    // The sockets are read first, then what they held is handled.
    bool inboxReady = false;
    std::size_t readCount = 0;
    for (int i = 0; i < ready; ++i) {
        const std::uint64_t serial = events[i].data.u64;
        if (serial == kListenTag) {
            AcceptAll(now);
            continue;
        }
        if (serial == kInboxTag) {
            inboxReady = true;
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
        if (readCount == reads.size()) reads.emplace_back();
        Reading& read = reads[readCount++];
        read.state = &it->second;
        read.payloads.Clear();
        link.Read(read.payloads, now);
    }
    if (inboxReady) TakeInbox(now);
    for (std::size_t i = 0; i < readCount; ++i) {
        LinkState& state = *reads[i].state;
        for (std::size_t p = 0; p < reads[i].payloads.Count() && !state.link->Closing(); ++p)
            Receive(state, reads[i].payloads[p], now);
    }
    TakeAnswers(now);
    if (now < lastTimerCheck) {
        // The clock went back: every reminder may be late.
        for (const auto& [serial, state] : links) {
            LinkChanged(serial);
            if (state.link->writeDeferred) flushTimers.Schedule(serial, kAtOnce);
        }
        for (const auto& [id, room] : rooms)
            RoomChanged(room);
    }
    lastTimerCheck = now;
    if (now >= std::min(linkTimers.Next(), roomTimers.Next())) CheckTimers(now);
    CloseMarked();
    if (!moving.empty()) MoveMarked();
    FlushPending(now);
    if (!pending.closing.empty()) CloseMarked();
}

// Writes the queues of the links that queued frames this step (or whose sockets took bytes again, or whose flush
// interval has passed); a queue the socket does not take whole is watched for room to write. A link written less
// than the flush interval ago keeps what it queued until its reminder comes due: a busy link's deliveries go out
// together. The rest of a write the socket did not take whole goes as soon as the socket has room.
void RoomShard::FlushPending(std::int64_t now) {
    std::vector<std::uint64_t> writing;
    writing.swap(pending.writing);
    if (now >= flushTimers.Next()) {
        const std::vector<std::uint64_t> due = flushTimers.TakeDue(now);
        writing.insert(writing.end(), due.begin(), due.end());
    }
    // The sockets are written side by side, each by one thread (a link the loop listed twice, for a frame and
    // for room to write, is written once); what follows from each write is the loop's again.
    std::sort(writing.begin(), writing.end());
    writing.erase(std::unique(writing.begin(), writing.end()), writing.end());
    std::vector<LinkState*> states;
    flushing.clear();
    for (std::uint64_t serial : writing) {
        auto it = links.find(serial);
        // A closing link writes its queue as it closes; a reminder of a link that left is dropped.
        if (it == links.end() || it->second.link->Closing()) continue;
        RoomLink& link = *it->second.link;
        if (!link.WantsWrite()) {
            // A reminder that outlived its wait (the clock went back and the queue went out meanwhile).
            link.WriteListed(false);
            link.writeDeferred = false;
            if (link.watchingWrite) Watch(it->second, EPOLL_CTL_MOD, false);
            continue;
        }
        if (!link.watchingWrite && !link.WriteDue(now, flushIntervalMs)) {
            if (!link.writeDeferred) {
                link.writeDeferred = true;
                flushTimers.Schedule(serial, link.lastWrite + flushIntervalMs);
            }
            continue;
        }
        link.writeDeferred = false;
        link.lastWrite = now;
        states.push_back(&it->second);
        flushing.push_back(&link);
    }
    writes += flushing.size();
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

void RoomShard::CloseMarked() {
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
            std::lock_guard lock(server.directoryMutex);
            if (auto held = server.accounts.find(state.netId);
                held != server.accounts.end() && held->second.serial == serial)
                server.accounts.erase(held);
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
void RoomShard::CheckTimers(std::int64_t now) {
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

void RoomShard::TakeAnswers(std::int64_t now) {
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
