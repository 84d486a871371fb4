// json.cpp: escapes and number forms that stay the same from run to run.
#include "runtime/json.h"

#include <cmath>
#include <cstdio>

#include "runtime/real.h"

namespace rb {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0: no overlong forms, no surrogates, nothing
// past U+10FFFF.
size_t utf8_length(std::string_view s, size_t i) {
  const auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
  const unsigned c = at(0);
  auto tail = [&](size_t k) { return (at(k) & 0xC0) == 0x80; };
  if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return at(1) >= lo && at(1) <= hi && tail(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return at(1) >= lo && at(1) <= hi && tail(2) && tail(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c >= 0x80) {
          // Well-formed UTF-8 goes as it is; a byte that is not part of it goes as \u00XX, its value.
          if (const size_t n = utf8_length(s, i)) {
            out.append(s.substr(i, n));
            i += n - 1;
            break;
          }
        }
        if (c < 0x20 || c >= 0x80) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  return out + "\"";
}

std::string json_number(double v) { return std::isfinite(v) ? real_text(v) : "null"; }

std::string& JsonFields::key(std::string_view name) {
  if (!first_) out_ += ',';
  first_ = false;
  out_ += json_string(name);
  out_ += ':';
  return out_;
}

std::string JsonFields::handle(const Handle& h) const { return world_.get(h) ? std::to_string(h.id) : "null"; }

void JsonFields::field(std::string_view name, const std::vector<double>& values) {
  std::string& out = key(name);
  out += '[';
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + json_number(values[i]);
  out += ']';
}

void JsonFields::field(std::string_view name, const std::vector<Handle>& values) {
  std::string& out = key(name);
  out += '[';
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + handle(values[i]);
  out += ']';
}

void JsonFields::field(std::string_view name, const std::vector<std::vector<double>>& rows) {
  std::string& out = key(name);
  out += '[';
  for (size_t r = 0; r < rows.size(); ++r) {
    out += r ? ",[" : "[";
    for (size_t i = 0; i < rows[r].size(); ++i) out += (i ? "," : "") + json_number(rows[r][i]);
    out += ']';
  }
  out += ']';
}

std::string state_json(const World& w) {
  std::string globals;
  if (const GlobalsBase* g = w.globals_base()) {
    JsonFields sink(globals, w);
    g->fields(sink);
  }
  return "{\"frame\":" + std::to_string(w.frame_number()) + ",\"room\":" + json_string(w.room_name()) +
         ",\"globals\":{" + globals + "}}";
}

std::string entity_json(const Entity& e, const World& w) {
  std::string o = "{";
  JsonFields sink(o, w);
  sink.field("id", double(e.id()));
  sink.field("type", std::string(e.type().name));
  sink.field("x", e.x);
  sink.field("y", e.y);
  sink.field("depth", e.depth);
  sink.field("scale", e.scale);
  sink.field("alpha", e.alpha);
  sink.field("frame", std::floor(e.frame));
  e.fields(sink);
  return o + "}";
}

bool entity_is(const Entity& e, std::string_view type) {
  for (const TypeInfo* t = &e.type(); t; t = t->base)
    if (type == t->name) return true;
  return false;
}

}  // namespace rb
