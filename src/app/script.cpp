// script.cpp: the commands of the script driver. Keep the output format stable: tools rely on it.
#include "app/script.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "a11y/a11y.h"
#include "core/globals.h"
#include "runtime/json.h"
#include "runtime/real.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

// A whole number that fits an int; frame counts and key codes go no further.
bool whole_int(double v, double lo) { return v == std::floor(v) && v >= lo && v <= INT_MAX; }

bool parse_number(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// A plain file name of the storage area: no folders, nothing hidden behind "..".
bool plain_file_name(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
         name != "..";
}

class Driver {
 public:
  Driver(std::ostream& out, ScriptHost& host) : out_(out), host_(host) {}

  void line(int number, const std::string& text);
  void error_line(int number, const std::string& why) {
    number_ = number;
    error(why);
  }
  int errors() const { return errors_; }

 private:
  using Args = std::vector<std::string>;
  void error(const std::string& why) {
    out_ << "{\"error\":" << rb::json_string("line " + std::to_string(number_) + ": " + why) << "}\n";
    ++errors_;
  }
  bool numbers(const Args& a, size_t count, std::vector<double>* v);
  void frames(int n) {
    for (int i = 0; i < n; ++i) host_.run_frame();
  }
  void pointer(rb::InputEvent::Kind kind, double x, double y) { host_.recorder.inject_input({kind, x, y, 0}); }
  void key(rb::InputEvent::Kind kind, int code) { host_.recorder.inject_input({kind, 0, 0, code}); }
  void ad(const Args& a);
  void state();
  void entities(const Args& a);
  void sounds();
  void messages();
  void calls();
  void file(const std::string& name);

  std::ostream& out_;
  ScriptHost& host_;
  int number_ = 0;
  int errors_ = 0;
};

bool Driver::numbers(const Args& a, size_t count, std::vector<double>* v) {
  if (a.size() != count + 1) {
    error(a[0] + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
    return false;
  }
  v->resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (!parse_number(a[i + 1], &(*v)[i])) {
      error("not a number: " + a[i + 1]);
      return false;
    }
  }
  return true;
}

void Driver::line(int number, const std::string& text) {
  number_ = number;
  Args a;
  std::istringstream words(text);
  for (std::string w; words >> w;) a.push_back(w);
  if (a.empty() || a[0][0] == '#') return;
  const std::string& cmd = a[0];
  std::vector<double> v;
  using K = rb::InputEvent;
  if (cmd == "frames") {
    if (numbers(a, 1, &v)) {
      if (!whole_int(v[0], 0)) return error("frames needs a whole number from 0 to " + std::to_string(INT_MAX));
      frames(int(v[0]));
    }
  } else if (cmd == "press" || cmd == "move") {
    if (numbers(a, 2, &v)) pointer(cmd == "press" ? K::PointerDown : K::PointerMove, v[0], v[1]);
  } else if (cmd == "release") {
    if (numbers(a, 0, &v)) pointer(K::PointerUp, host_.world.pointer().display_x, host_.world.pointer().display_y);
  } else if (cmd == "tap") {
    if (numbers(a, 2, &v)) {
      pointer(K::PointerDown, v[0], v[1]);
      frames(1);
      pointer(K::PointerUp, v[0], v[1]);
      frames(1);
    }
  } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
    if (!numbers(a, 1, &v)) return;
    if (!whole_int(v[0], INT_MIN))
      return error(cmd + " needs a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX));
    const int code = int(v[0]);
    if (cmd != "keyup") key(K::KeyDown, code);
    if (cmd == "key") {
      frames(1);
      key(K::KeyUp, code);
      frames(1);
    }
    if (cmd == "keyup") key(K::KeyUp, code);
  } else if (cmd == "goto") {
    if (a.size() != 2) return error("goto takes a screen name");
    if (!host_.world.has_room(a[1])) return error("no screen named " + a[1]);
    host_.world.goto_room(a[1]);
  } else if (cmd == "ad") {
    ad(a);
  } else if (cmd == "state") {
    if (numbers(a, 0, &v)) state();
  } else if (cmd == "entities") {
    if (a.size() > 2) return error("entities takes at most one type");
    entities(a);
  } else if (cmd == "a11y") {  // the screen as a screen reader finds it, and what was said since the last
    if (numbers(a, 0, &v)) {
      std::deque<std::string>& said = G(host_.world).a11y.pending;
      out_ << "{\"a11y\":" << a11y_tree_json(host_.world) << ",\"said\":[";
      for (size_t i = 0; i < said.size(); ++i) out_ << (i ? "," : "") << rb::json_string(said[i]);
      out_ << "]}\n";
      said.clear();
    }
  } else if (cmd == "pressables") {
    if (numbers(a, 0, &v)) out_ << "{\"pressables\":" << pressables_json(host_.world) << "}\n";
  } else if (cmd == "sounds") {
    sounds();
  } else if (cmd == "messages") {
    messages();
  } else if (cmd == "calls") {
    calls();
  } else if (cmd == "file") {
    if (a.size() != 2) return error("file takes a file name");
    file(a[1]);
  } else if (cmd == "dismiss") {
    host_.recorder.dismiss();
  } else if (cmd == "screenshot") {
    if (a.size() != 2) return error("screenshot takes a path");
    if (!host_.screenshot) return error("screenshot needs the desktop platform (run without --headless)");
    if (!host_.screenshot(a[1])) return error("could not write " + a[1]);
    out_ << "{\"screenshot\":" << rb::json_string(a[1]) << "}\n";
  } else {
    error("unknown command " + cmd);
  }
}

void Driver::ad(const Args& a) {
  double code;
  if (a.size() < 2 || !parse_number(a[1], &code)) return error("ad takes a code and KEY=VALUE entries");
  rb::AdEvent ev{{"type", code}};
  for (size_t i = 2; i < a.size(); ++i) {
    size_t eq = a[i].find('=');
    if (eq == std::string::npos || eq == 0) return error("not KEY=VALUE: " + a[i]);
    std::string value = a[i].substr(eq + 1);
    double d;
    if (parse_number(value, &d))
      ev[a[i].substr(0, eq)] = d;
    else
      ev[a[i].substr(0, eq)] = value;
  }
  host_.recorder.inject_ad_event(ev);
}

void Driver::state() { out_ << rb::state_json(host_.world) << "\n"; }

void Driver::entities(const Args& a) {
  for (const rb::Entity* e : host_.world.live_entities())
    if (a.size() < 2 || rb::entity_is(*e, a[1])) out_ << rb::entity_json(*e, host_.world) << "\n";
}

void Driver::sounds() {
  const rb::Assets& assets = host_.world.assets();
  std::string o;
  for (const auto& s : host_.recorder.sounds) {
    if (!o.empty()) o += ',';
    o += "{\"op\":" + rb::json_string(s.play ? "play" : "stop") +
         ",\"name\":" + rb::json_string(assets.sound_def(s.sound).name);
    if (s.play) o += ",\"priority\":" + rb::json_number(s.priority) + ",\"loop\":" + (s.loop ? "true" : "false");
    o += '}';
  }
  host_.recorder.sounds.clear();
  out_ << "{\"sounds\":[" << o << "]}\n";
}

void Driver::messages() {
  std::string o;
  for (const auto& m : host_.recorder.messages) {
    if (!o.empty()) o += ',';
    o += "{\"modal\":" + std::string(m.modal ? "true" : "false") + ",\"text\":" + rb::json_string(m.text) + "}";
  }
  host_.recorder.messages.clear();
  out_ << "{\"messages\":[" << o << "],\"open\":" << host_.recorder.open_messages.size() << "}\n";
}

void Driver::calls() {
  std::string o;
  for (const auto& c : host_.recorder.calls) {
    if (!o.empty()) o += ',';
    o += "{\"call\":" + rb::json_string(c.what);
    if (!c.arg.empty()) o += ",\"arg\":" + rb::json_string(c.arg);
    o += '}';
  }
  host_.recorder.calls.clear();
  out_ << "{\"calls\":[" << o << "]}\n";
}

void Driver::file(const std::string& name) {
  if (!plain_file_name(name)) return error("not a plain file name: " + name);
  const rb::FileRead f = host_.recorder.read_file(name);
  out_ << "{\"file\":" << rb::json_string(name)
       << ",\"text\":" << (f.status == rb::FileRead::Read ? rb::json_string(f.text) : "null");
  if (f.status == rb::FileRead::Unreadable || f.status == rb::FileRead::ForeignLink)
    out_ << ",\"unreadable\":true";  // there, but no text could be had
  out_ << "}\n";
}

// The next line of in, without its end, into text; false at the end of in. A line longer than
// kMaxScriptLine is read through but not kept: *too_long says so.
bool next_line(std::istream& in, std::string* text, bool* too_long) {
  text->clear();
  *too_long = false;
  std::streambuf* buf = in.rdbuf();
  bool any = false;
  // A file buffer throws where a read fails (an I/O error): that is no end of the script, but bad input.
  try {
    for (int c; (c = buf->sbumpc()) != std::char_traits<char>::eof();) {
      any = true;
      if (c == '\n') return true;
      if (text->size() < kMaxScriptLine)
        *text += char(c);
      else
        *too_long = true;
    }
  } catch (const std::exception&) {
    in.setstate(std::ios::badbit);
    return false;
  }
  in.setstate(std::ios::eofbit);
  return any;
}

}  // namespace

int run_script(std::istream& in, std::ostream& out, ScriptHost& host) {
  Driver driver(out, host);
  std::string text;
  bool too_long = false;
  for (int number = 1; next_line(in, &text, &too_long); ++number) {
    if (too_long) {
      driver.error_line(number, "longer than " + std::to_string(kMaxScriptLine) + " bytes");
    } else {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      driver.line(number, text);
    }
    out.flush();
  }
  return driver.errors();
}

}  // namespace rebusan
