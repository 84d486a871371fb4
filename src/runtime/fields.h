// fields.h: a visitor over named values, so tools can print any entity or global by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct Handle;

class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void field(std::string_view name, double value) = 0;
  virtual void field(std::string_view name, const std::string& value) = 0;
  virtual void field(std::string_view name, const Handle& value) = 0;
  virtual void field(std::string_view name, const std::vector<double>& values) = 0;
  virtual void field(std::string_view name, const std::vector<Handle>& values) = 0;
  virtual void field(std::string_view name, const std::vector<std::vector<double>>& rows) = 0;
  void field(std::string_view name, int value) { field(name, double(value)); }
  void field(std::string_view name, bool value) { field(name, value ? 1.0 : 0.0); }
};

namespace detail {
inline std::string_view next_name(std::string_view& names) {
  while (!names.empty() && (names.front() == ' ' || names.front() == ',')) names.remove_prefix(1);
  size_t end = names.find(',');
  std::string_view name = names.substr(0, end);
  names.remove_prefix(end == std::string_view::npos ? names.size() : end);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}
}  // namespace detail

// emit_fields(sink, "a, b", a, b): names come from the stringified argument list.
template <class... Values>
void emit_fields(FieldSink& sink, std::string_view names, const Values&... values) {
  (sink.field(detail::next_name(names), values), ...);
}

}  // namespace rb
