// platform.h: everything the engine asks of the machine it runs on. One implementation per build.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rb {

class Assets;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle };
enum class Cursor { Default, Move, Hand };  // Hand: over what can be pressed

// A rectangle of the room shown on a rectangle of the logical 1080 x 1920 display.
struct ViewXform {
  double room_x = 0, room_y = 0, room_w = 1080, room_h = 1920;  // the part of the room shown
  double port_x = 0, port_y = 0, port_w = 1080, port_h = 1920;  // where it lands on the display
};

struct SpriteCall {
  int sprite = -1;  // id in Assets
  int frame = 0;    // already wrapped into the sprite's frame count
  double x = 0, y = 0, xscale = 1, yscale = 1, rotation = 0, alpha = 1;  // room coordinates
};

struct TextCall {
  int font = -1;     // id in Assets
  std::string text;  // '#' already turned into '\n'
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  uint32_t colour = 0;  // 0xBBGGRR
  double xscale = 1, yscale = 1, alpha = 1;
  double line_sep = -1;  // pixels between line tops; -1: the font's own
  double wrap_w = -1;    // wrap width in pixels; -1: no wrapping
};

// Ad-service event: a key-value map whose "type" entry holds the code.
using AdValue = std::variant<double, std::string>;
using AdEvent = std::map<std::string, AdValue>;

// One card of the house advertisement that stands in for the ad service offline.
struct HouseAd {
  std::string title;  // a short headline
  std::string body;   // one or two sentences; '#' breaks a line
  uint32_t colour;    // the card's main colour, 0xBBGGRR
};

// What reading a file of the storage area found. A file that is there but cannot be read is not
// a missing one: the game must never write over it.
// A file larger than kMaxFileBytes is no save of ours (they are a few hundred bytes) and is not read
// into memory: it counts as unreadable.
inline constexpr size_t kMaxFileBytes = 1 << 20;
// A save behind a link that another user made, or in a folder of another user's, is not followed:
// ForeignLink, and it too is never written through.
struct FileRead {
  enum Status { Missing, Read, Unreadable, ForeignLink };
  Status status = Missing;
  std::string text;        // the whole file when Read
  bool read_only = false;  // Read: the player made the file read-only, and it is not replaced
};

// Input as the platform sees it, in display coordinates (logical 1080 x 1920).
struct InputEvent {
  enum Kind { PointerDown, PointerMove, PointerUp, RightDown, RightUp, KeyDown, KeyUp, Wheel } kind;
  double x = 0, y = 0;  // pointer kinds and the wheel: where the pointer is
  int key = 0;          // key kinds: 8 back, 32 space, 'A'..'Z' as 65..90, numpad 96..111, 46 delete
  double wheel = 0;     // Wheel: display pixels a mouse wheel or touchpad scrolls, positive towards the end
  // Pointer kinds: what moves the pointer, when the platform knows (a press from the keyboard does not say).
  enum class Device : uint8_t { Unknown, Touch, Mouse } device = Device::Unknown;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Drawing, between begin_frame and end_frame; each view of the room is drawn in turn.
  virtual void begin_frame(uint32_t clear_colour) = 0;   // start a new picture
  virtual void begin_view(const ViewXform& view) = 0;    // following calls use this view
  virtual void draw_sprite(const SpriteCall& call) = 0;  // one frame of a sprite
  virtual void draw_text(const TextCall& call) = 0;      // one block of text
  virtual void end_frame() = 0;                          // picture complete: show it

  // Sound: ids are Assets sound ids. Several playbacks of one sound may overlap.
  virtual void play_sound(int sound, double priority, bool loop) = 0;
  virtual void stop_sound(int sound) = 0;  // stops every playback of it

  // Files in the private storage area; names are plain file names ("data.ini"). A folder or
  // another thing that is no file reads as missing.
  virtual bool file_exists(const std::string& name) = 0;
  virtual FileRead read_file(const std::string& name) = 0;
  virtual bool write_file_atomic(const std::string& name,
                                 const std::string& data) = 0;  // old file stays whole on failure
  // Moves a file that cannot be read out of the way, to a new name beside it that no other file has
  // ("data.ini.unreadable-20250131-142233"); returns that name, or none when it could not be moved.
  virtual std::optional<std::string> keep_aside(const std::string& name) = 0;
  // One game owns the saves at a time: false while another window or tab of the game holds them,
  // and then the game writes nothing.
  virtual bool saves_owned() = 0;

  // Messages: the player's one never blocks the frame loop; the developer's waits for a dismissal.
  virtual void show_message(const std::string& text) = 0;
  virtual void show_modal(const std::string& text) = 0;
  virtual bool message_open() const = 0;  // a player message is on screen, not yet closed
  virtual void close_message() = 0;       // closes the newest player message, as its OK does
  virtual bool card_open() const { return false; }  // the house advertisement's card covers the game

  // Ad service. Results come back through poll_ad_events, read once per frame.
  virtual void ad_init(const std::string& game_id, bool test_mode) = 0;
  virtual void ad_show() = 0;
  virtual void ad_remove_banner() = 0;
  virtual bool ad_online() = 0;
  virtual void poll_ad_events(std::vector<AdEvent>& out) = 0;  // appends what arrived since the last call

  // Other outside services: fire and forget.
  virtual void share_text(const std::string& text) = 0;
  virtual bool copy_text(const std::string& /*text*/) { return false; }  // to the clipboard; false: none here
  // A field for text the player may also type with the device's own keyboard or paste (the save code): a
  // screen calls this every frame while the field stands, with its box on the display and what it holds;
  // the platform may keep a field of its own there, and returns its whole text where the player changed it
  // since the last call. A frame without the call takes the field away.
  virtual std::optional<std::string> text_field(double /*l*/, double /*t*/, double /*r*/, double /*b*/,
                                                const std::string& /*text*/) {
    return std::nullopt;
  }
  virtual void open_link(const std::string& url) = 0;
  virtual void vibrate(int ms) = 0;  // a short buzz where the device has one; nothing elsewhere

  // Input arrives in the frame loop: appends what happened since the last call.
  virtual void poll_input(std::vector<InputEvent>& out) = 0;
  virtual void set_cursor(Cursor cursor) = 0;

  // Device set-up: keep the screen awake; the engine never turns a double tap into a right click.
  virtual void keep_screen_on() = 0;

  // The player's wishes that the platform knows or shows itself.
  virtual bool system_reduces_motion() { return false; }  // the device asks for less motion
  virtual void set_text_scale(double /*scale*/) {}        // its own overlays' text (messages), 1 normal

  virtual uint64_t random_seed() = 0;  // a changing source, or the --seed value

  // Share, from 0 to 1, of what the title and the first level need that has arrived (a download on
  // the web); 1 when all of it is in and ready. The loading screen stays until then.
  virtual double load_progress() = 0;
};

}  // namespace rb
