// recorder.cpp: every call is noted, then passed on unchanged.
#include "runtime/recorder.h"

#include <algorithm>
#include <utility>

namespace rb {

namespace {
template <class T>
void note(std::vector<T>& list, T entry) {
  if (list.size() >= Recorder::kKeep) list.erase(list.begin(), list.begin() + long(Recorder::kKeep / 2));
  list.push_back(std::move(entry));
}
}  // namespace

void Recorder::begin_frame(uint32_t clear_colour) {
  ++frames_;
  view_ = -1;
  drawn_used_ = 0;
  inner_.begin_frame(clear_colour);
}

void Recorder::begin_view(const ViewXform& view) {
  ++view_;
  inner_.begin_view(view);
}

void Recorder::draw_sprite(const SpriteCall& call) {
  if (drawn_used_ == drawn_.size()) drawn_.emplace_back();
  Drawn& d = drawn_[drawn_used_++];
  d.view = view_;
  d.text = false;
  d.sprite = call;
  inner_.draw_sprite(call);
}

void Recorder::draw_text(const TextCall& call) {
  if (drawn_used_ == drawn_.size()) drawn_.emplace_back();
  Drawn& d = drawn_[drawn_used_++];
  d.view = view_;
  d.text = true;
  TextCall& t = d.label;
  t.text.assign(call.text);  // reuses the string's memory from frame to frame
  t.font = call.font;
  t.x = call.x;
  t.y = call.y;
  t.halign = call.halign;
  t.valign = call.valign;
  t.colour = call.colour;
  t.xscale = call.xscale;
  t.yscale = call.yscale;
  t.alpha = call.alpha;
  t.line_sep = call.line_sep;
  t.wrap_w = call.wrap_w;
  inner_.draw_text(call);
}

void Recorder::end_frame() {
  last_count_ = drawn_used_;
  inner_.end_frame();
}

void Recorder::play_sound(int sound, double priority, bool loop) {
  note(sounds, SoundCall{true, sound, priority, loop});
  inner_.play_sound(sound, priority, loop);
}

void Recorder::stop_sound(int sound) {
  note(sounds, SoundCall{false, sound, 0, false});
  inner_.stop_sound(sound);
}

FileRead Recorder::read_file(const std::string& name) {
  if (unreadable.count(name)) return {FileRead::Unreadable, {}};
  return inner_.read_file(name);
}

bool Recorder::write_file_atomic(const std::string& name, const std::string& data) {
  return !fail_writes && inner_.write_file_atomic(name, data);
}

std::optional<std::string> Recorder::keep_aside(const std::string& name) {
  if (fail_keep_aside) return std::nullopt;
  auto moved = inner_.keep_aside(name);
  if (moved) unreadable.erase(name);
  return moved;
}

void Recorder::show_message(const std::string& text) {
  note(messages, Message{false, text});
  note(open_messages, Message{false, text});
  inner_.show_message(text);
}

void Recorder::show_modal(const std::string& text) {
  note(messages, Message{true, text});
  note(open_messages, Message{true, text});
  inner_.show_modal(text);
}

bool Recorder::message_open() const {
  return std::any_of(open_messages.begin(), open_messages.end(), [](const Message& m) { return !m.modal; });
}

void Recorder::ad_init(const std::string& game_id, bool test_mode) {
  note(calls, ServiceCall{"ad_init", game_id + (test_mode ? " test" : "")});
  inner_.ad_init(game_id, test_mode);
}

void Recorder::ad_show() {
  note(calls, ServiceCall{"ad_show", {}});
  inner_.ad_show();
}

void Recorder::ad_remove_banner() {
  note(calls, ServiceCall{"ad_remove_banner", {}});
  inner_.ad_remove_banner();
}

bool Recorder::ad_online() {
  note(calls, ServiceCall{"ad_online", {}});
  return inner_.ad_online();
}

void Recorder::poll_ad_events(std::vector<AdEvent>& out) {
  inner_.poll_ad_events(out);
  out.insert(out.end(), pending_ads_.begin(), pending_ads_.end());
  pending_ads_.clear();
}

void Recorder::share_text(const std::string& text) {
  note(calls, ServiceCall{"share", text});
  inner_.share_text(text);
}

bool Recorder::copy_text(const std::string& text) {
  note(calls, ServiceCall{"copy", text});
  inner_.copy_text(text);
  return true;  // as a clipboard would take it
}

std::optional<std::string> Recorder::text_field(double l, double t, double r, double b, const std::string& text) {
  field = {frames_, l, t, r, b, text};
  std::optional<std::string> inner = inner_.text_field(l, t, r, b, text);
  if (!field_input) return inner;
  return std::exchange(field_input, std::nullopt);
}

void Recorder::open_link(const std::string& url) {
  note(calls, ServiceCall{"open_link", url});
  inner_.open_link(url);
}

void Recorder::vibrate(int ms) {
  note(calls, ServiceCall{"vibrate", std::to_string(ms)});
  inner_.vibrate(ms);
}

void Recorder::poll_input(std::vector<InputEvent>& out) {
  inner_.poll_input(out);
  out.insert(out.end(), pending_input_.begin(), pending_input_.end());
  pending_input_.clear();
}

void Recorder::set_cursor(Cursor c) {
  cursor = c;
  inner_.set_cursor(c);
}

void Recorder::keep_screen_on() {
  ++screen_on_calls;
  inner_.keep_screen_on();
}

}  // namespace rb
