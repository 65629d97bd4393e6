/*
 * Plays the game with random input drawn from a seed and stops at the first sign of trouble: a
 * lost or refused command, a bad exit status or a sanitizer report. Walk starts the game through
 * DriverClient against the scripted answers of Servers, then repeats step until the wall time is
 * up, restarting the game when it asks to exit. Commands chosen by step pass through send, which
 * logs them and feeds the reply's events to track; what track remembers decides which choices the
 * next step has. The first failure is kept and ends the walk.
 */
#include "tests/support/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "tests/support/driver_client.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scenario_helpers.h"

namespace pebble::test {

namespace {

using Clock = std::chrono::steady_clock;

// Screens of the shapes the content area tells apart, with the area each gives.
struct Screen {
    // The window's size in pixels, passed to the game as --screen; the content size below is the
    // range in which the walk picks its points.
    int w, h;
    double contentW, contentH;
};
// The seed picks one by remainder: seed 6 gives 6 % 4 = 2, the 960x640 screen.
constexpr Screen kScreens[] = {{960, 540, 480, 270}, {1024, 768, 480, 360}, {960, 640, 480, 320}, {800, 480, 480, 288}};

// What marks a report of AddressSanitizer, LeakSanitizer or UBSan on standard error.
constexpr const char* kReportMarks[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                        "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer"};

// How many of the latest commands a result carries; the full list of a run is in its log file.
constexpr std::size_t kRecentCommands = 60;
// answerAlert compares this with the text the game reports for a button, so it must match that
// text exactly.
constexpr const char* kQuitButton = "خروج";

// The game's two servers. Answers follow the count of requests, so that a seed walks the same way
// every time: updates now and then name a newer version (an alert) or block this one; ad lists
// name one to three pictures, another store, an error or nothing usable.
class Servers {
public:
    Servers() {
        for (int n = 1; n <= 3; ++n)
            picture_[n - 1] = readFile(std::string(PEBBLE_RESOURCES) + "/main/mainmenu/" + std::to_string(n) + ".png");
        server_.on("/api/Messages/getUpdates", [this](const LoopbackRequest&, LoopbackConnection& c) {
            // n is the count before this request, so the twelfth has n 11 and gets the block.
            // Requests with n 2, 7, 12 and so on get version 10, newer than the 9 that start()
            // passes.
            int n = updates_++;
            if (n == 11)  // once a walk: the block stays stored, and its alert comes at every start
                c.respond(200, R"({"error":{"name":"VersionError"}})");
            else if (n % 5 == 2)
                c.respond(200, R"({"name":"LastVersion","title":"10","message":"ماهی های تازه"})");
            else
                c.respond(200, R"({"error":{"name":"UpdatesNotFound"}})");
        });
        server_.on("/api/getAds", [this](const LoopbackRequest&, LoopbackConnection& c) {
            const std::string base = server_.url("/img/");
            auto ad = [&](std::vector<std::string> photos, const char* market) {
                Json a{{"title", "ماهی"}, {"url", "https://example.org/fish"}, {"market", market}};
                for (auto& p : photos) a["photos"].push_back(base + p);
                return Json{{"ads", {a}}}.dump();
            };
            // Seven answers in turn. Cases 2 and 3 put a picture that is missing (404) and one
            // whose bytes are no picture next to good ones, so both kinds of failure happen inside
            // an otherwise usable list. The default answer is not even JSON.
            switch (lists_++ % 7) {
                case 0: c.respond(200, ad({"1.png", "2.png", "3.png"}, "cafebazaar")); break;
                case 1: c.respond(200, ad({"2.png"}, "cafebazaar")); break;
                case 2: c.respond(200, ad({"3.png", "gone.png", "1.png"}, "cafebazaar")); break;
                case 3: c.respond(200, ad({"bad.png", "1.png"}, "cafebazaar")); break;
                case 4: c.respond(200, ad({"1.png"}, "othermarket")); break;
                case 5: c.respond(200, R"({"error":"busy"})"); break;
                default: c.respond(200, "<html>busy</html>"); break;
            }
        });
        for (int n = 1; n <= 3; ++n) {
            server_.on("/img/" + std::to_string(n) + ".png",
                       [this, n](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, picture_[n - 1]); });
        }
        server_.on("/img/bad.png", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, "not a picture"); });
        server_.on("/img/gone.png", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(404, "gone"); });
    }

    // Whether the block has been answered (it is stored from then on).
    bool blockSent() const { return updates_ > 11; }
    // The addresses hold the port the server got when it was made, so this has to be written anew
    // for each walk.
    Json config() const {
        return {{"apiBaseUrl", server_.url("/api/")},
                {"adsBaseUrl", server_.url("")},
                {"adsEmail", "kids@example.org"},
                {"adsPassword", "731"},
                {"storePackageId", "org.example.pebblehop"},
                {"storeDetailsLink", "bazaar://details?id={id}"}};
    }

private:
    LoopbackServer server_;
    std::string picture_[3];
    // Atomic because each connection is answered on a thread of its own, while the walk's thread
    // reads updates_ through blockSent.
    std::atomic<int> updates_{0}, lists_{0};
};

// One walk from first start to result, meant to be run once. It holds the servers, the current
// game and what its events have told so far. r_.clean only ever goes from true to false; from then
// on send does nothing, so the steps need not check for failure after each command.
class Walk {
public:
    explicit Walk(const MonkeyOptions& o) : o_(o), rng_(o.seed), screen_(kScreens[o.seed % std::size(kScreens)]) {
        std::filesystem::create_directories(o_.workDir);
        config_ = o_.workDir + "/config.json";
        dataDir_ = o_.workDir + "/data";
        writeFile(config_, servers_.config().dump());
        stderr_ = o_.workDir + "/stderr.txt";
        // Emptied here because each run appends to it: a report left by an earlier walk in the
        // same folder would otherwise fail this one.
        std::ofstream(stderr_, std::ios::trunc).flush();
        // Outside `make test` the sanitizers' own defaults would let a report pass by.
        setenv("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1", 0);
        // The final 0 leaves a value already in the environment as it is. Both must be set before
        // start(), since the game gets its environment when it is spawned.
        setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
    }

    MonkeyResult run() {
        // The limit is real time, not the game's virtual time, so a faster machine gets further
        // along the same seed.
        deadline_ = Clock::now() + std::chrono::milliseconds(static_cast<long long>(o_.wallSeconds * 1000));
        start();
        while (r_.clean && Clock::now() < deadline_) {
            try {
                step();
            } catch (const std::exception& e) {
                fail(std::string("the walk itself failed: ") + e.what());
            }
            // The game asked to exit: it is ended properly, which also checks its status and
            // reports, and a new run begins, normally on the same data folder.
            if (r_.clean && exited_) {
                end();
                if (r_.clean) start();
            }
            // end() checks again in any case; looking now and then brings a report to light closer
            // to the commands that caused it.
            if (r_.clean && r_.commands % 200 == 0) checkReports();
        }
        // After a failure the game is left to DriverClient's destructor, which closes its input
        // and kills it if it does not go.
        if (r_.clean) end();
        r_.lastCommands.assign(recent_.begin(), recent_.end());
        return r_;
    }

private:
    // All choices draw from the one generator, so adding, removing or reordering a draw changes
    // the rest of the walk for a given seed.
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    // Both ends are included, so an index needs size - 1 as its upper end.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }

    void start() {
        ++r_.runs;
        // A blocked version meets its alert at two more starts; then the walk goes on in a fresh
        // data folder, so that a long walk is not a string of starts that end at the alert.
        if (servers_.blockSent() && !leftBlock_ && ++startsBlocked_ > 2) {
            // If the block was answered in run 4, runs 5 and 6 still use the old folder and run 7
            // moves to data-7. leftBlock_ makes this happen once; later runs stay in the new
            // folder.
            dataDir_ = o_.workDir + "/data-" + std::to_string(r_.runs);
            leftBlock_ = true;
        }
        r_.arguments = {"--data-dir", dataDir_, "--config", config_, "--epoch", "1767225600",
                        "--screen", std::to_string(screen_.w) + "x" + std::to_string(screen_.h),
                        "--version-name", "9", "--version-code", "9"};
        // One seed in five plays in the development simulator, with no bridge.
        if (o_.seed % 5 == 4) r_.arguments.push_back("--simulator");
        std::string logPath = o_.workDir + "/run-" + std::to_string(r_.runs) + ".jsonl";
        r_.logFiles.push_back(logPath);
        log_ = std::ofstream(logPath, std::ios::trunc);
        // A new process has no alerts, sounds or clock of the last one; a leftover alert here
        // would let step answer one that is not there.
        recent_.clear();
        alerts_.clear();
        playing_.clear();
        exited_ = false;
        lastT_ = 0;
        d_ = std::make_unique<DriverClient>(r_.arguments, stderr_);
        // Half the client's default of two minutes; a command without an answer for that long
        // fails the walk.
        d_->setReplyTimeout(60000);
    }

    void end() {
        if (!d_) return;
        // lastT_ is the clock of this run alone, which start() sets back to 0, so the runs are
        // added up here.
        r_.virtualMs += lastT_;
        // quit goes straight to the client and not through send, so it is logged by hand to keep
        // the log a full list of commands.
        log_ << Json{{"cmd", "quit"}}.dump() << '\n';
        log_.flush();
        int status = -1;
        try {
            status = d_->quit();
        } catch (const std::exception& e) {
            fail(std::string("no answer to quit: ") + e.what());
        }
        // The process must be gone before its standard error is read, as a leak report is written
        // at exit.
        d_.reset();
        if (r_.clean && status != 0) fail("the game ended with status " + std::to_string(status));
        checkReports();
    }

    void fail(const std::string& why) {
        // The first reason stands; later ones are mostly its consequences.
        if (!r_.clean) return;
        r_.clean = false;
        r_.failure = why;
        std::string err = readFile(stderr_);
        // Keeps the last 6000 bytes: from an output of 8000 the first 2000 are dropped.
        if (!err.empty()) r_.failure += "\n--- the game's standard error, its end:\n" + err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    }

    void checkReports() {
        // Reads the output of all runs so far, since they share one file.
        std::string err = readFile(stderr_);
        for (const char* mark : kReportMarks) {
            if (err.find(mark) != std::string::npos) {
                fail(std::string("a sanitizer report (") + mark + ")");
                return;
            }
        }
    }

    // Sends one command and takes in its reply. False means the walk has failed, now or earlier,
    // and `out` is then untouched.
    bool send(const Json& cmd, Json* out = nullptr) {
        if (!r_.clean) return false;
        const std::string line = cmd.dump();
        // Logged before it is sent, so a command that hangs or crashes the game is the last one in
        // the log; the failure paths flush it.
        log_ << line << '\n';
        recent_.push_back(line);
        if (recent_.size() > kRecentCommands) recent_.pop_front();
        ++r_.commands;
        Json reply;
        try {
            reply = d_->send(cmd);
        } catch (const std::exception& e) {
            log_.flush();
            fail("no answer to " + line + ": " + e.what());
            return false;
        }
        // The client keeps events until told otherwise. The walk reads them from the reply, so the
        // list is emptied to keep it from growing through a long walk.
        d_->clearEvents();
        // A reply without "ok" counts as refused too.
        if (!reply.value("ok", false)) {
            log_.flush();
            fail("refused: " + line + " -> " + reply.dump());
            return false;
        }
        lastT_ = reply.value("t", lastT_);
        // Indexing adds a null when the reply has no events, which track passes over. This has to
        // come before the reply is moved out below.
        track(reply["events"]);
        if (out) *out = std::move(reply);
        return true;
    }

    // What the events say stands now: alerts, sounds that play, an exit.
    void track(const Json& events) {
        if (!events.is_array()) return;
        for (const Json& e : events) {
            const std::string ev = e.value("ev", "");
            if (ev == "alert.show") {
                std::vector<std::string> buttons;
                for (const Json& b : e.value("buttons", Json::array())) buttons.push_back(b.is_string() ? b.get<std::string>() : b.dump());
                alerts_.emplace_back(e.value("title", ""), std::move(buttons));
            } else if (ev == "alert.answer") {
                const std::string title = e.value("title", "");
                // Searched from the newest down: with alerts A, B, A open, an answer to A removes
                // the last one.
                for (auto it = alerts_.rbegin(); it != alerts_.rend(); ++it) {
                    if (it->first == title) {
                        // erase wants a forward iterator, and a reverse one's base() lies one
                        // place past its element, hence the step forward first.
                        alerts_.erase(std::next(it).base());
                        break;
                    }
                }
            } else if (ev == "audio.play") {
                playing_.insert(e.value("channel", 0));
            } else if (ev == "audio.end") {
                playing_.erase(e.value("channel", 0));
            } else if (ev == "app.exit") {
                exited_ = true;
            }
        }
    }

    struct Spot {
        double x, y;
    };

    Spot anywhere() { return {uniform(0, screen_.contentW), uniform(0, screen_.contentH)}; }

    // A point on something that listens and can be hit, or anywhere when nothing does.
    Spot onListener() {
        Json tree;
        // On failure the point no longer matters, since send ignores the tap that would use it.
        if (!send({{"cmd", "tree"}}, &tree)) return anywhere();
        // The pointers lead into `tree`, which must stay alive and unchanged until a target has
        // been picked.
        std::vector<const Json*> targets;
        // The exit question's yes ends the run; a child mostly stays, so that walks go deep.
        const bool mayLeave = chance(0.25);
        for (const Json& o : tree["objects"]) {
            if (!mayLeave && o.contains("fields") && o["fields"].contains("type") && o["fields"]["type"] == "yes") continue;
            if (!o.value("listens", false) || !o.value("visible", false)) continue;
            // Something fully transparent still counts when the game says it can be hit.
            if (o.value("alpha", 0.0) <= 0 && !o.value("hitTestable", false)) continue;
            // Bounds are left, top, right, bottom. Objects that lie wholly off the screen are
            // skipped.
            const Json& b = o["bounds"];
            if (b[2].get<double>() < 0 || b[0].get<double>() > screen_.contentW || b[3].get<double>() < 0 ||
                b[1].get<double>() > screen_.contentH)
                continue;
            targets.push_back(&o);
        }
        if (targets.empty()) return anywhere();
        const Json& b = (*targets[pick(0, static_cast<int>(targets.size()) - 1)])["bounds"];
        // Cut to the visible part: on a 480 wide area, 400 to 560 becomes 400 to 480, and an aim
        // near the middle falls between 424 and 456.
        double x0 = std::max(0.0, b[0].get<double>()), x1 = std::min(screen_.contentW, b[2].get<double>());
        double y0 = std::max(0.0, b[1].get<double>()), y1 = std::min(screen_.contentH, b[3].get<double>());
        // Mostly near the middle, where a child aims; now and then on an edge.
        if (chance(0.7)) return {(x0 + x1) / 2 + uniform(-0.2, 0.2) * (x1 - x0), (y0 + y1) / 2 + uniform(-0.2, 0.2) * (y1 - y0)};
        // The max keeps the upper end from lying below the lower one, which the distribution does
        // not allow.
        return {uniform(x0, std::max(x0, x1)), uniform(y0, std::max(y0, y1))};
    }

    void tap(Spot s) { send({{"cmd", "tap"}, {"x", s.x}, {"y", s.y}}); }
    void touch(const char* phase, Spot s) { send({{"cmd", "touch"}, {"phase", phase}, {"x", s.x}, {"y", s.y}}); }
    void advance(double ms) { send({{"cmd", "advance"}, {"ms", std::round(ms)}}); }

    void drag() {
        // Mostly starts on something that reacts, as a drag on empty space seldom leads anywhere.
        Spot s = chance(0.8) ? onListener() : anywhere();
        touch("began", s);
        int moves = pick(0, 6);
        for (int i = 0; i < moves && r_.clean; ++i) {
            if (chance(0.6)) advance(uniform(0, 120));
            // Each move starts from the last point and is held inside the content area, so a drag
            // wanders but does not leave the screen.
            s = {std::clamp(s.x + uniform(-60, 60), 0.0, screen_.contentW), std::clamp(s.y + uniform(-40, 40), 0.0, screen_.contentH)};
            touch("moved", s);
        }
        if (chance(0.3)) advance(uniform(0, 2500));  // held, as the help button wants
        // Each drag closes its touch, so the next step begins with no finger down.
        touch(chance(0.1) ? "cancelled" : "ended", s);
    }

    void backKey() {
        if (chance(0.8)) {
            // Without a phase this is a whole press in one command; the pair below allows time to
            // pass while the key is held.
            send({{"cmd", "key"}, {"name", "back"}});
            return;
        }
        send({{"cmd", "key"}, {"name", "back"}, {"phase", "down"}});
        if (chance(0.5)) advance(uniform(0, 300));
        send({{"cmd", "key"}, {"name", "back"}, {"phase", "up"}});
    }

    void answerAlert() {
        // There must be an open alert, as back() is undefined on an empty list; step gives this
        // choice no weight otherwise. The newest alert is the one answered. The reference must not
        // be used after send, where track may erase the entry.
        const std::vector<std::string>& buttons = alerts_.back().second;
        const int n = static_cast<int>(buttons.size());
        // The driver counts buttons from 1, so the lookup below subtracts one.
        Json button = (n == 0 || chance(0.2)) ? Json("dismiss") : Json(pick(1, n));
        // As with the exit question, the quit button is mostly left alone.
        if (button.is_number() && buttons[button.get<int>() - 1] == kQuitButton && !chance(0.25)) button = "dismiss";
        send({{"cmd", "alert"}, {"button", button}});
    }

    void wait() {
        // 45 waits in 100 last up to 200 ms, 40 up to 1.5 s, 12 up to 6 s and 3 up to 30 s, all in
        // virtual time.
        double p = uniform(0, 1);
        if (p < 0.45) advance(uniform(0, 200));
        else if (p < 0.85) advance(uniform(200, 1500));
        else if (p < 0.97) advance(uniform(1500, 6000));
        else advance(uniform(6000, 30000));
    }

    void step() {
        // Weights of what a child (and the phone) does next; some only where they are valid.
        const bool alert = !alerts_.empty();
        const bool sound = !playing_.empty();
        struct Choice {
            double weight;
            int what;
        };
        // Each pair is a weight and a case of the switch below. The fixed weights add up to 83, an
        // open alert adds 20 and a playing sound 5, so tapping a listener has 30 chances in 83 on
        // a quiet screen and 30 in 108 with both.
        const Choice choices[] = {{30, 0}, {8, 1}, {8, 2}, {7, 3}, {1, 4}, {alert ? 20.0 : 0, 5},
                                  {sound ? 5.0 : 0, 6}, {26, 7}, {3, 8}};
        double total = 0;
        for (auto& c : choices) total += c.weight;
        double roll = uniform(0, total);
        // Waiting is the fallback should rounding in the subtractions leave the roll past the last
        // choice.
        int what = 7;
        for (auto& c : choices) {
            // A roll of 40 passes the 30, leaving 10, then the first 8, leaving 2, and stops at
            // the second 8: a drag. A weight of 0 can never be picked, as the roll is not below 0.
            if (roll < c.weight) {
                what = c.what;
                break;
            }
            roll -= c.weight;
        }
        switch (what) {
            case 0: tap(onListener()); break;
            case 1: tap(anywhere()); break;
            case 2: drag(); break;
            case 3: backKey(); break;
            case 4: send({{"cmd", "key"}, {"name", chance(0.5) ? "volumeUp" : "a"}}); break;
            case 5: answerAlert(); break;
            case 6: {
                // The set is not empty here, or the choice would have had no weight. It has no
                // index, so the iterator is walked to the picked place.
                auto it = playing_.begin();
                std::advance(it, pick(0, static_cast<int>(playing_.size()) - 1));
                send({{"cmd", "audio.finish"}, {"channel", *it}});
                break;
            }
            case 7: wait(); break;
            case 8: send({{"cmd", "net.wait"}, {"ms", 5000}}); break;
        }
    }

    // Members are set up in this order, so the options come first and the generator and screen
    // follow.
    MonkeyOptions o_;
    MonkeyResult r_;
    std::mt19937_64 rng_;
    Screen screen_;
    Servers servers_;
    std::string config_, stderr_, dataDir_;
    int startsBlocked_ = 0;
    bool leftBlock_ = false;
    // Declared after servers_ and so destroyed before it: a game still running is ended while its
    // server is up.
    std::unique_ptr<DriverClient> d_;
    std::ofstream log_;
    std::deque<std::string> recent_;
    std::vector<std::pair<std::string, std::vector<std::string>>> alerts_;  // title and buttons, bottom first
    // Channels now playing, filled and emptied by track.
    std::set<int> playing_;
    bool exited_ = false;
    double lastT_ = 0;
    Clock::time_point deadline_;
};

// Text that does not begin with a number throws.
std::uint64_t parseSeed(const std::string& s) { return std::stoull(s); }

}  // namespace

MonkeyResult runMonkey(const MonkeyOptions& options) { return Walk(options).run(); }

std::vector<std::uint64_t> monkeySeeds(const std::vector<std::uint64_t>& fallback) {
    const char* env = std::getenv("PEBBLE_MONKEY_SEEDS");
    // Unset and empty both mean the fallback.
    if (!env || !*env) return fallback;
    std::vector<std::uint64_t> out;
    std::stringstream list(env);
    std::string part;
    while (std::getline(list, part, ',')) {
        if (part.empty()) continue;
        auto dash = part.find('-');
        if (dash == std::string::npos) {
            out.push_back(parseSeed(part));
        } else {
            // Ranges include both ends: "3,7-9" gives 3, 7, 8 and 9. A range written backwards,
            // such as "9-7", adds nothing.
            for (std::uint64_t s = parseSeed(part.substr(0, dash)), e = parseSeed(part.substr(dash + 1)); s <= e; ++s)
                out.push_back(s);
        }
    }
    return out;
}

double monkeySeconds(double fallback) {
    const char* env = std::getenv("PEBBLE_MONKEY_SECONDS");
    return env && *env ? std::stod(env) : fallback;
}

std::string describe(const MonkeyOptions& options, const MonkeyResult& r) {
    std::ostringstream out;
    // Virtual time is cut to whole seconds: 61999 ms shows as 61.
    out << "monkey seed " << options.seed << ": " << r.commands << " commands, " << r.runs << " run(s), "
        << static_cast<long long>(r.virtualMs / 1000) << " virtual seconds\n";
    if (!r.clean) out << r.failure << "\n";
    // Seed and time limit go into one line that can be pasted into a shell to walk again.
    out << "replay: PEBBLE_MONKEY_SEEDS=" << options.seed << " PEBBLE_MONKEY_SECONDS=" << options.wallSeconds
        << " monkey_tests --gtest_filter='MonkeyByHand.*'\n";
    out << "arguments:";
    for (auto& a : r.arguments) out << ' ' << a;
    out << "\ncommand logs:";
    for (auto& f : r.logFiles) out << ' ' << f;
    out << "\nlast commands:\n";
    // Oldest first, and from the last run only, as start() empties the list.
    for (auto& c : r.lastCommands) out << "  " << c << "\n";
    return out.str();
}

}  // namespace pebble::test
