/*
 * Reads a script line by line and turns it into calls on a game session, a manual clock and a
 * pointer driver. Run passes lines that are neither blank nor comments to Execute, which checks
 * the word count and dispatches. Problems come back as exceptions, which Run turns into a message
 * with the line number and an exit code. The world is stepped only in StepFrame, which also moves
 * the clock and asks the observer whether to go on. sceneStarted_ is the state shared between
 * commands: those that press on a target or read what its components show refuse to work until the
 * scene has run a frame.
 */
#include "app/script_runner.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "app/target.hpp"
#include "engine/core/world.hpp"
#include "engine/data/float_chars.hpp"
#include "engine/render/render_pipeline.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

// Thrown when the frame observer ends the script (the window was closed).
struct ScriptClosed {};

// Extraction skips any whitespace, so a blank line gives an empty vector and the '\r' of a CRLF
// script never ends up inside a word.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `count` words, as written (inner spaces kept, outer ones trimmed).
std::string RestAfter(const std::string& line, std::size_t count) {
  // Each pass skips the blanks before a word and then the word itself, so pos ends just behind
  // word number `count`. With count 3, "set name text Blue  Lake" gives "Blue  Lake", both inner
  // spaces kept. A line with too few words, or with nothing after them, gives an empty string.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  const auto begin = line.find_first_not_of(" \t", pos);
  if (begin == std::string::npos) return {};
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(begin, end - begin + 1);
}

// Ends the current command with exit code 2. It never returns, so callers can use it as a guard
// and rely on the checked condition afterwards.
[[noreturn]] void Misuse(const std::string& message) {
  throw ScriptFailure(2, message);
}

double ParseNumber(const std::string& text, const std::string& what) {
  double value = 0;
  const auto r = eng::FloatFromChars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12abc" is refused rather than read as 12. Infinities and
  // NaN are refused too, because later range checks and frame counts need a finite value.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value)) {
    Misuse(what + " must be a number, not \"" + text + "\"");
  }
  return value;
}

// Seconds of game or clock time: more than this is a typo, and would overflow the frame count
// or the clock.
constexpr double kMaxSeconds = 1e9;  // about 31 years
// Upper limit on the frames a drag runs while its destination still moves. It counts frames, not
// time: at a step of 1/60 s it comes to two seconds.
constexpr int kDragSettleFrames = 120;

double ParseSeconds(const std::string& text) {
  const double seconds = ParseNumber(text, "the seconds");
  // The limit applies to both signs; callers that need a value of zero or more test the sign
  // themselves.
  if (std::fabs(seconds) > kMaxSeconds) {
    Misuse("the seconds must be at most 1000000000 (about 31 years), not \"" + text + "\"");
  }
  return seconds;
}

long long ParseCount(const std::string& text, const std::string& what) {
  long long value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports a value too large for long long as an error, so overflow is refused here
  // along with "-1", "2.5" and empty text. It takes no leading '+', so "+5" is refused as well.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || value < 0) {
    Misuse(what + " must be a whole number of zero or more, not \"" + text + "\"");
  }
  return value;
}

// "+30" or "30": seconds forward; the clock never runs backwards here.
double ParseSecondsForward(const std::string& text) {
  // Only one leading '+' is removed before the number is parsed, and messages about the sign still
  // quote the text as it was written.
  const std::string digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
  const double s = ParseSeconds(digits);
  if (s < 0) Misuse("the clock only moves forward: \"" + text + "\"");
  return s;
}

void Expect(bool condition, const std::string& usage) {
  if (!condition) Misuse("usage: " + usage);
}

// Writes one line per object, parents before children, indented by two spaces a level. An
// inactive, tagged object with two components reads like "Panel [inactive] #Shop (A, B)"; the
// parts that do not apply are left out, and the tag "Untagged" counts as having none.
void PrintTree(std::ostream& out, const eng::GameObject& o, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.activeSelf()) out << " [inactive]";
  if (o.tag() != "Untagged") out << " #" << o.tag();
  if (o.componentCount() > 0) {
    out << " (";
    for (std::size_t i = 0; i < o.componentCount(); ++i)
      out << (i ? ", " : "") << o.component(i).TypeName();
    out << ")";
  }
  out << "\n";
  for (std::size_t i = 0; i < o.childCount(); ++i) PrintTree(out, o.child(i), depth + 1);
}

// World units to the hundredth: "1.25 -3.50".
std::string PositionText(eng::Vec3 at) {
  // Rounded for display only: CommandExpect compares the unrounded coordinates and uses this text
  // just for its message.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f", static_cast<double>(at.x),
                static_cast<double>(at.y));
  return text;
}

eng::Vec3 WorldPosition(const ResolvedTarget& t) {
  return t.object->transform().position();
}

// The sorting order of what draws the target: its own renderer, else the first one below it.
int Order(const ResolvedTarget& t) {
  // The vector is used as a queue, taken from the front and filled at the back, which makes the
  // search breadth first: a child's renderer wins over a grandchild's, and siblings are tried in
  // child order. Taking from the back instead would change which renderer answers.
  std::vector<const eng::GameObject*> pending{t.object};
  while (!pending.empty()) {
    const eng::GameObject* o = pending.front();
    pending.erase(pending.begin());
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      if (const auto* source = dynamic_cast<const eng::DrawSource*>(&o->component(i)))
        return source->sortingOrder();
    }
    for (std::size_t i = 0; i < o->childCount(); ++i) pending.push_back(&o->child(i));
  }
  throw TargetError("'" + t.object->Path() + "' draws nothing that has a sorting order");
}

}  // namespace

// Session, clock and streams are kept by reference, so they must outlive the runner. dt is the
// length of a frame in seconds and must be above zero, since StepSeconds divides by it. An empty
// firstScene selects the game's own first scene.
ScriptRunner::ScriptRunner(GameSession& session, eng::ManualClock& clock, double dt,
                           std::string firstScene, std::ostream& out, std::ostream& err,
                           ScreenshotFunction screenshot)
    : session_(session),
      clock_(clock),
      dt_(dt),
      firstScene_(firstScene.empty() ? std::string(game::kFirstScene) : std::move(firstScene)),
      out_(out),
      err_(err),
      screenshot_(std::move(screenshot)) {}

int ScriptRunner::Run(std::istream& script, std::string_view scriptName) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    const auto hash = line.find('#');
    // '#' starts a comment only at the start of a word: "#Inventory_1" is a target.
    if (hash != std::string::npos &&
        (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t')) {
      // The line is dropped only when '#' is its first non-blank character; "tap #Inventory_1"
      // stays whole because a word comes before it.
      const auto first = line.find_first_not_of(" \t");
      if (first == hash) line.clear();
    }
    if (Words(line).empty()) continue;
    try {
      // Execute returns false only for quit, which ends the script with code 0, as a closed window
      // does. A ScriptFailure brings its own code, while a TargetError always ends with 2.
      if (!Execute(line)) return 0;
    } catch (const ScriptClosed&) {
      return 0;
    } catch (const ScriptFailure& f) {
      // The script's own output is flushed before the error is written, so that the two streams
      // show up in the order things happened.
      out_.flush();
      err_ << scriptName << ":" << number << ": " << f.what() << "\n";
      return f.code;
    } catch (const TargetError& e) {
      out_.flush();
      err_ << scriptName << ":" << number << ": " << e.what() << "\n";
      return 2;
    }
    out_.flush();
  }
  return 0;
}

eng::World& ScriptRunner::World() {
  // Asked of the session on each call, because quit and restart close the world; a pointer kept
  // across them would dangle.
  eng::World* w = session_.world();
  if (!w) Misuse("no game is running yet: use start first");
  return *w;
}

void ScriptRunner::StepFrame() {
  eng::World& w = World();
  // The clock moves before the step, so the frame already sees the time at its end.
  clock_.AdvanceSeconds(dt_);
  // A scene that replaces this one at the end of the frame has not run a frame yet.
  const eng::Scene* scene = w.activeScene();
  w.Step(static_cast<float>(dt_));
  // Comparing the scene before and after the step tells whether this frame belonged to the scene
  // that is active now. If the step switched scenes, the flag goes false and the new scene needs a
  // further frame.
  sceneStarted_ = w.activeScene() == scene;
  // Thrown as an exception because frames also run deep inside pointer actions and until rounds;
  // it unwinds all of them up to Run.
  if (observer_ && !observer_(w)) throw ScriptClosed{};
}

void ScriptRunner::StepFrames(long long count) {
  for (long long i = 0; i < count; ++i) StepFrame();
}

void ScriptRunner::StepSeconds(double seconds) {
  // Rounds up, so a wait never covers less than the time asked for: 0.05 s at a step of 0.02 s is
  // 2.5, hence 3 frames. The small subtraction absorbs division error, so that a quotient of
  // 3.0000000000000004 gives 3 frames and not 4. Zero seconds gives no frame.
  StepFrames(static_cast<long long>(std::ceil(seconds / dt_ - 1e-9)));
}

void ScriptRunner::StartWorld(const std::string& scene) {
  try {
    session_.Open(scene);
  } catch (const std::invalid_argument& e) {
    Misuse(e.what());
  }
  // Recorded only after Open has succeeded, so an unknown scene name does not replace the scene
  // that restart goes back to.
  startedScene_ = scene;
  sceneStarted_ = false;
}

void ScriptRunner::Restart(double seconds) {
  // The quit message has to go out while the world still exists. The clock is moved between Close
  // and the new start, so the new game finds the extra seconds already passed, as after time away.
  if (eng::World* w = session_.world()) w->SendApplicationQuit();
  session_.Close();
  clock_.AdvanceSeconds(seconds);
  // startedScene_ is set by start and restart but not by the scene command, so a restart returns
  // to the scene the game was started with, not to the one last loaded.
  StartWorld(startedScene_.empty() ? firstScene_ : startedScene_);
}

bool ScriptRunner::Execute(const std::string& line) {
  // The line must hold at least one word, since words[0] is read unchecked. Run skips blank lines
  // and CommandUntil refuses empty commands before either calls this.
  const std::vector<std::string> words = Words(line);
  const std::string& command = words[0];
  const auto arg = [&](std::size_t i) -> const std::string& { return words.at(i); };

  if (command == "set") {
    CommandSet(words, line);
  } else if (command == "get") {
    Expect(words.size() == 2, "get KEY");
    CommandGet(arg(1));
  } else if (command == "del") {
    Expect(words.size() == 2, "del KEY");
    session_.store().DeleteKey(arg(1));
    session_.store().Save();
  } else if (command == "dump") {
    CommandDump();
  } else if (command == "start") {
    Expect(words.size() <= 2, "start [SCENE]");
    if (session_.world()) Misuse("the game is already running (use restart or scene)");
    StartWorld(words.size() == 2 ? arg(1) : firstScene_);
  } else if (command == "wait") {
    Expect(words.size() == 2, "wait SECONDS");
    const double seconds = ParseSeconds(arg(1));
    if (seconds < 0) Misuse("the seconds must be 0 or more, not \"" + arg(1) + "\"");
    StepSeconds(seconds);
  } else if (command == "frames") {
    Expect(words.size() == 2, "frames N");
    StepFrames(ParseCount(arg(1), "the frame count"));
  } else if (command == "tap" || command == "down" || command == "hold") {
    const bool hold = command == "hold";
    Expect(words.size() == (hold ? 3u : 2u), hold ? "hold TARGET SECONDS" : command + " TARGET");
    eng::World& w = World();
    const ResolvedTarget t = Resolve(arg(1));
    RequireStartedScene(command + " " + arg(1));
    const eng::Vec2 point = pointer_.TouchPoint(w, *t.object);
    // The pointer runs its frames through this callback, so the clock, sceneStarted_ and the
    // observer are kept up to date during a press as well.
    const auto step = [this](long long n) { StepFrames(n); };
    pointer_.Down(w, point, step);
    if (hold) StepSeconds(ParseSeconds(arg(2)));
    // After "down" the pointer stays pressed over the following lines until an "up" releases it;
    // tap and hold release it here.
    if (command != "down") pointer_.Up(w, step);
  } else if (command == "up") {
    Expect(words.size() == 1, "up");
    pointer_.Up(World(), [this](long long n) { StepFrames(n); });
  } else if (command == "drag") {
    Expect(words.size() == 3, "drag FROM TO");
    eng::World& w = World();
    const ResolvedTarget fromTarget = Resolve(arg(1));
    const ResolvedTarget toTarget = Resolve(arg(2));
    RequireStartedScene("drag " + arg(1));
    const eng::Vec2 from = pointer_.TouchPoint(w, *fromTarget.object);
    eng::Vec2 before{};
    // Notes where the destination is before the press, to tell afterwards whether picking the item
    // up moved it.
    const bool seen = pointer_.CanTouch(w, *toTarget.object, before);
    const auto step = [this](long long n) { StepFrames(n); };
    pointer_.Down(w, from, step);
    // Picking an item up may bring its destination into view (the track scrolls to the item's
    // family): the finger waits, up to two seconds, until the destination holds still.
    eng::Vec2 to{};
    // No waiting is needed when the destination could be touched both before and after the press
    // and at the same point.
    bool still = pointer_.CanTouch(w, *toTarget.object, to) && seen && to == before;
    // Each pass measures, runs one frame and measures again. If the destination goes from x 100 to
    // 90 during the press, then to 80 and stays there, the first pass sees 90 and 80, the second
    // sees 80 twice and ends the loop after two frames.
    for (int frame = 0; !still && frame < kDragSettleFrames; ++frame) {
      before = to;
      const bool was = pointer_.CanTouch(w, *toTarget.object, before);
      StepFrame();
      still = was && pointer_.CanTouch(w, *toTarget.object, to) && to == before;
    }
    // Measured afresh because the loop can also end at its frame limit, with the destination still
    // moving.
    to = pointer_.TouchPoint(w, *toTarget.object);
    pointer_.MoveTo(w, to, 12, step);
    pointer_.Up(w, step);
  } else if (command == "show") {
    Expect(words.size() == 2, "show TARGET");
    // What follows the world (the stand panels) is placed in the next frame: run it, so that a
    // tap right after lands where the player sees the target.
    if (pointer_.ShowOnScreen(World(), *Resolve(arg(1)).object,
                              [this](long long n) { StepFrames(n); }))
      StepFrame();
  } else if (command == "pause" || command == "resume") {
    Expect(words.size() == 1, command);
    World().SendApplicationPause(command == "pause");
  } else if (command == "quit") {
    Expect(words.size() == 1, "quit");
    // World() makes quit without a running game a misuse. The message is sent before Close, while
    // there is still a world to receive it.
    World().SendApplicationQuit();
    session_.Close();
    return false;
  } else if (command == "restart") {
    Expect(words.size() <= 2, "restart [+SECONDS]");
    // Checked here because Restart itself accepts a session without a world and would simply start
    // one.
    if (!session_.world()) Misuse("no game is running yet: use start first");
    Restart(words.size() == 2 ? ParseSecondsForward(arg(1)) : 0.0);
  } else if (command == "clock") {
    Expect(words.size() == 2, "clock +SECONDS");
    // Only the clock moves; no frame is run, so a running game can react no earlier than its next
    // frame. It also works before start.
    clock_.AdvanceSeconds(ParseSecondsForward(arg(1)));
  } else if (command == "print") {
    Expect(words.size() == 2 || words.size() == 3, "print TARGET [position|order]");
    CommandPrint(arg(1), words.size() == 3 ? arg(2) : std::string());
  } else if (command == "expect") {
    CommandExpect(line);
  } else if (command == "tree") {
    CommandTree();
  } else if (command == "scene") {
    Expect(words.size() == 2, "scene NAME");
    try {
      World().LoadScene(arg(1));
    } catch (const std::invalid_argument& e) {
      Misuse(e.what());
    }
    // Cleared at once, so that the next line cannot read or press anything in a scene that has not
    // run. StepFrame sets it again after a frame that begins and ends in the same scene.
    sceneStarted_ = false;
  } else if (command == "until") {
    CommandUntil(line);
  } else if (command == "screenshot") {
    Expect(words.size() == 2, "screenshot FILE");
    if (!screenshot_) Misuse("screenshots need the window backend, which could not start here");
    screenshot_(World(), arg(1));
  } else {
    Misuse("unknown command \"" + command + "\"");
  }
  return true;
}

void ScriptRunner::CommandSet(const std::vector<std::string>& words, const std::string& line) {
  Expect(words.size() >= 3, "set KEY int|float|text VALUE");
  const std::string& key = words[1];
  const std::string& kind = words[2];
  // Taken from the raw line and not from the words, so a text value keeps its inner spaces. "set
  // KEY text" with nothing after it stores an empty text.
  const std::string value = RestAfter(line, 3);
  eng::SettingsStore& store = session_.store();
  if (kind == "int") {
    long long v = 0;
    const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
    // Parsed as long long first, so that 2147483648 is read correctly and then refused by the
    // range test instead of being cut down to 32 bits.
    if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() ||
        v < INT32_MIN || v > INT32_MAX) {
      Misuse("set " + key + ": \"" + value + "\" is not a 32-bit integer");
    }
    store.SetInt(key, static_cast<std::int32_t>(v));
  } else if (kind == "float") {
    const double number = ParseNumber(value, "set " + key + ": the value");
    // A value such as 1e39 is finite as a double but outside the range of float, where the cast
    // below would be undefined.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
      Misuse("set " + key + ": \"" + value + "\" is not a 32-bit float");
    }
    store.SetFloat(key, static_cast<float>(number));
  } else if (kind == "text") {
    store.SetString(key, value);
  } else {
    Misuse("set " + key + ": the kind must be int, float or text, not \"" + kind + "\"");
  }
  // Reached only when the value was accepted, as Misuse throws; a refused set leaves the store
  // unchanged.
  store.Save();
}

void ScriptRunner::CommandGet(const std::string& key) {
  const auto value = session_.store().Get(key);
  out_ << key;
  // A missing key prints its name alone, without the '=', which tells it apart from a key with an
  // empty text.
  if (value) out_ << "=" << eng::StoredValueText(*value);
  out_ << "\n";
}

void ScriptRunner::CommandDump() {
  for (const auto& [key, value] : session_.store().All())
    out_ << key << "=" << eng::StoredValueText(value) << "\n";
}

ResolvedTarget ScriptRunner::Resolve(const std::string& target) {
  eng::World& w = World();
  try {
    return ResolveTarget(w, ParseTarget(target));
  } catch (const TargetError& e) {
    // Once the scene has run a frame, the error passes on unchanged. Before that, the object may
    // be one that is only made at start, so the message says how to get there.
    if (sceneStarted_) throw;
    throw TargetError(std::string(e.what()) +
                      " (the scene has not run its first frame yet: use wait or frames first)");
  }
}

void ScriptRunner::RequireStartedScene(const std::string& what) const {
  if (!sceneStarted_)
    Misuse(what + ": the scene has not run its first frame yet, so its components have not " +
           "started (use wait or frames first)");
}

void ScriptRunner::CommandPrint(const std::string& target, const std::string& property) {
  const ResolvedTarget t = Resolve(target);
  // Position and order come from the object itself, so they can be printed before the scene's
  // first frame; the other reads below wait for it.
  if (property == "position" || property == "order") {
    out_ << target << " " << property << "="
         << (property == "position" ? PositionText(WorldPosition(t)) : std::to_string(Order(t)))
         << "\n";
    return;
  }
  if (!property.empty()) Misuse("print TARGET [position|order], not \"" + property + "\"");
  RequireStartedScene("print " + target);
  std::string value;
  // A plain field prints its own text. An object or a reference prints the text it shows and,
  // where it has none, falls back to the field's text or the object's path, so a target that
  // resolves always prints something.
  if (t.fieldText && !t.reference) {
    value = *t.fieldText;
  } else {
    // An object, or a field that refers to one: what it shows, as `expect ... text` reads it.
    try {
      value = ReadProperty(t, "text");
    } catch (const TargetError&) {
      value = t.fieldText ? *t.fieldText : t.object->Path();
    }
  }
  out_ << target << "=" << value << "\n";
}

void ScriptRunner::CommandExpect(const std::string& line) {
  const std::vector<std::string> words = Words(line);
  const std::string usage =
      "expect TARGET text|active|interactable|value VALUE, expect TARGET position X Y "
      "[TOLERANCE], expect TARGET order N [TOLERANCE] or expect key KEY [VALUE]";
  Expect(words.size() >= 3, usage);
  if (words[1] == "key") {
    ExpectKey(words[2], RestAfter(line, 3));
    return;
  }
  const std::string& target = words[1];
  const std::string& property = words[2];
  if (property == "position" || property == "order") {
    const bool position = property == "position";
    // Position takes two numbers and order one, so the optional tolerance is word 5 or word 4,
    // counted from zero, and the whole line has five or six words for position, four or five for
    // order.
    const std::size_t numbers = position ? 2 : 1;
    Expect(words.size() == 3 + numbers || words.size() == 4 + numbers, usage);
    const ResolvedTarget t = Resolve(target);
    const double tolerance =
        words.size() == 4 + numbers ? ParseNumber(words[3 + numbers], "the tolerance") : 0.0;
    if (tolerance < 0) Misuse("the tolerance must be 0 or more, not \"" + words.back() + "\"");
    bool near = false;
    std::string actual;
    if (position) {
      const eng::Vec3 at = WorldPosition(t);
      const double x = ParseNumber(words[3], "the x"), y = ParseNumber(words[4], "the y");
      // Positions are floats while the script's numbers are doubles: 1.1 stored as a float is off
      // by about 0.00000002. The extra 1e-4 lets such a value match even with no tolerance given;
      // order is an integer and needs no such margin.
      near = std::fabs(at.x - x) <= tolerance + 1e-4 && std::fabs(at.y - y) <= tolerance + 1e-4;
      actual = PositionText(at);
    } else {
      const int order = Order(t);
      near = std::fabs(order - ParseNumber(words[3], "the order")) <= tolerance;
      actual = std::to_string(order);
    }
    if (!near) {
      throw ScriptFailure(1, "expect " + target + " " + property + ": expected " +
                                 RestAfter(line, 3) + ", got " + actual);
    }
    return;
  }
  // May be empty: "expect TARGET text" with no value passes when the target shows an empty text.
  const std::string expected = RestAfter(line, 3);
  const ResolvedTarget t = Resolve(target);
  // Activity is set when objects are made; what components show waits for their start.
  if (property == "text" || property == "value" || property == "interactable")
    RequireStartedScene("expect " + target + " " + property);
  const std::string actual = ReadProperty(t, property);
  if (actual != expected) {
    throw ScriptFailure(1, "expect " + target + " " + property + ": expected \"" + expected +
                               "\", got \"" + actual + "\"");
  }
}

void ScriptRunner::ExpectKey(const std::string& key, const std::string& expected) {
  const auto value = session_.store().Get(key);
  if (expected.empty()) {
    // Absent means not stored at all, so a key that holds an empty text fails this check too.
    if (value) {
      throw ScriptFailure(1, "expect key " + key + ": expected no value, got \"" +
                                 eng::StoredValueText(*value) + "\"");
    }
    return;
  }
  if (!value) {
    throw ScriptFailure(1, "expect key " + key + ": expected \"" + expected + "\", got no value");
  }
  const std::string actual = eng::StoredValueText(*value);
  if (actual != expected) {
    throw ScriptFailure(
        1, "expect key " + key + ": expected \"" + expected + "\", got \"" + actual + "\"");
  }
}

// until ROUNDS TARGET PROPERTY VALUE : COMMAND ; COMMAND ...
// Runs the commands, as lines of their own, until the target reads the value; fails once ROUNDS
// rounds have not got it there. A bot follows what the game shows this way, e.g. the tutorial's
// pointer, however many collections the player's coins take.
void ScriptRunner::CommandUntil(const std::string& line) {
  const std::string usage =
      "until ROUNDS TARGET text|active|interactable|value VALUE : COMMAND [; COMMAND] or "
      "until ROUNDS key KEY VALUE : COMMAND [; COMMAND]";
  // The separator needs a space on both sides, so the colon inside a target such as
  // "*:BankUI.coinsText" does not split the line.
  const auto colon = line.find(" : ");
  Expect(colon != std::string::npos, usage);
  const std::string condition = line.substr(0, colon);
  const std::vector<std::string> words = Words(condition);
  Expect(words.size() >= 5, usage);
  const long long rounds = ParseCount(words[1], "the rounds");
  const std::string& target = words[2];
  const std::string& property = words[3];
  const std::string expected = RestAfter(condition, 4);
  std::vector<std::string> commands;
  std::string rest = line.substr(colon + 3);
  // Cuts at each " ; ", so "tap A ; wait 1" becomes "tap A" and "wait 1"; what is left after the
  // last cut is pushed below.
  for (std::size_t at; (at = rest.find(" ; ")) != std::string::npos; rest = rest.substr(at + 3))
    commands.push_back(rest.substr(0, at));
  commands.push_back(rest);
  // All commands are checked before the first one runs. quit is refused because the loop below
  // ignores what Execute returns, and a nested until would have its own " ; " list split by this
  // one.
  for (const std::string& command : commands) {
    const std::vector<std::string> cw = Words(command);
    Expect(!cw.empty() && cw.front() != "until" && cw.front() != "quit", usage);
  }
  // "until N key KEY VALUE": the stored value, as `get` prints it.
  const bool key = target == "key";
  const auto read = [&]() -> std::string {
    // Resolved again on each read, since the commands may have replaced the object or its whole
    // scene.
    if (!key) return ReadProperty(Resolve(target), property);
    const auto value = session_.store().Get(property);
    return value ? eng::StoredValueText(*value) : std::string();
  };
  if (!key) RequireStartedScene("until " + target);
  // The value is read before each round and once more after the last. With ROUNDS 2 that is read,
  // run, read, run, read, then failure; with 0 it is a single check, and a value that already
  // matches runs no command.
  for (long long round = 0;; ++round) {
    if (read() == expected) return;
    if (round == rounds) {
      throw ScriptFailure(1, "until " + target + " " + property + " " + expected + ": still \"" +
                                 read() + "\" after " + std::to_string(rounds) + " rounds");
    }
    for (const std::string& command : commands) Execute(command);
  }
}

void ScriptRunner::CommandTree() {
  for (eng::GameObject* root : World().Roots()) PrintTree(out_, *root, 0);
}

}  // namespace app
