#pragma once

#include <map>
#include <string>
#include <vector>

namespace pack {

/// An XML element, or a run of text when it has no name.
struct SvgNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<SvgNode> children;
  std::string text;
  int line = 0;

  bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
  std::string Get(const std::string& attribute, const std::string& otherwise = "") const;
  std::string ToXml() const;
};

/// A parsed SVG that knows its elements by id and can blame its own lines.
class SvgFile {
 public:
  explicit SvgFile(const std::string& path);
  SvgFile(const std::string& name, const std::string& xml);
  SvgFile(const SvgFile&) = delete;
  SvgFile& operator=(const SvgFile&) = delete;

  const std::string& Path() const { return path; }
  const SvgNode& Root() const { return root; }
  const SvgNode* Find(const std::string& id) const;
  std::vector<std::string> Ids() const;

  /// The numbers in an attribute: exactly `count` of them, unless that is 0.
  std::vector<float> Numbers(const SvgNode& node, const std::string& attribute, size_t count) const;
  float Number(const SvgNode& node, const std::string& attribute, float otherwise = 0) const;

  [[noreturn]] void Fail(const SvgNode& node, const std::string& message) const;

 private:
  void Index(const SvgNode& node);

  std::string path;
  SvgNode root;
  std::map<std::string, const SvgNode*> byId;
};

}  // namespace pack
