/// A parsed YAML document and a forgiving view of its nodes, over libyaml.
///
/// It lives this low because the simulator reads its own settings with it. Configuration files are loaded through
/// `core/yaml.h`. A document belongs to the thread that parsed it, and its nodes are valid while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct yaml_document_s;

namespace tesmar::yaml {

/// A node that is missing, or of another kind than asked for, reads as empty: no chain of look-ups can fail.
class Node {
 public:
  Node() = default;

  explicit operator bool() const { return id_ != 0; }
  bool is_scalar() const;

  /// The value of a mapping's key; of repeated keys the last.
  Node operator[](std::string_view key) const;
  std::vector<std::pair<std::string_view, Node>> entries() const;
  std::vector<Node> items() const;

  std::string_view text() const;
  /// The decimal integer that the text begins with, saturated: "12.5" is 12 and a word is 0.
  std::int32_t to_int() const;
  std::int64_t to_int64() const;
  /// The real number that the text begins with, or 0.
  double to_double() const;

 private:
  friend class Document;
  Node(yaml_document_s* document, int id) : document_(document), id_(id) {}

  yaml_document_s* document_ = nullptr;
  int id_ = 0;
};

class Document {
 public:
  enum class Status { Loaded, Missing, Malformed };

  Document() = default;  ///< A missing one.
  static Document parse(std::string_view text);
  static Document malformed(std::string error);

  Status status() const { return status_; }
  explicit operator bool() const { return status_ == Status::Loaded; }
  /// Why it is malformed, with the line.
  const std::string& error() const { return error_; }

  Node root() const;
  Node operator[](std::string_view key) const { return root()[key]; }

 private:
  Status status_ = Status::Missing;
  std::string error_;
  std::shared_ptr<yaml_document_s> document_;
};

}  // namespace tesmar::yaml
