// Checks the source tree's includes: every folder of src/ includes only the folders below it, no header
// includes itself round a circle, and in the folders named so the parts (a header with its source file)
// include each other in one direction only. Below engine/, every file is in a module folder, a module
// includes only the modules it links, links none it does not include, and no modules include each other round
// a circle. Reads the sources; needs nothing built.
//
//     torte_include_check SRC_DIR --layer engine --layer framework,rules --layer board ... [--parts board]
//                         [--module engine/core=engine/base,engine/curves --module engine/base= ...]
//
// Layers are given bottom first; folders of one layer may not include each other. Modules are given with the
// modules each links (engine/platform/sdl is one module). Prints one line for each fault, naming the file,
// the line and the include, and exits 1 when there is any.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string target;  // relative to the source root, as written
    int line = 0;
};

struct SourceFile {
    std::string path;  // relative to the source root
    std::vector<Include> includes;
};

bool IsSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp" || extension == ".inl";
}

std::optional<std::string> QuotedInclude(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] != '#') {
        return std::nullopt;
    }
    line.remove_prefix(start + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    constexpr std::string_view DIRECTIVE = "include";
    if (!line.starts_with(DIRECTIVE)) {
        return std::nullopt;
    }
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(line.substr(open + 1, close - open - 1));
}

std::vector<SourceFile> ReadSources(const fs::path& root) {
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) {
            continue;
        }
        SourceFile file{fs::relative(entry.path(), root).generic_string(), {}};
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            // Only includes of the tree itself: a quoted name that is no file below the root is a library's.
            if (std::optional<std::string> target = QuotedInclude(text);
                target && fs::exists(root / *target)) {
                file.includes.push_back({*target, number});
            }
        }
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A header and its source file are one part: the path without its extension.
std::string PartOf(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

// The engine module a path is in (engine/core, engine/platform/sdl), or empty for a path outside engine/ or
// straight in it.
std::string ModuleOf(const std::string& path) {
    constexpr std::string_view ENGINE = "engine/";
    constexpr std::string_view PLATFORM = "engine/platform/";
    if (!path.starts_with(ENGINE)) {
        return {};
    }
    const std::size_t start = path.starts_with(PLATFORM) ? PLATFORM.size() : ENGINE.size();
    const std::size_t slash = path.find('/', start);
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

struct Options {
    fs::path root;
    std::map<std::string, int> layerOf;
    std::set<std::string> partFolders;
    // Each engine module with the modules it links.
    std::map<std::string, std::set<std::string>> moduleLinks;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    fs::path root = fs::path(argv[1]).lexically_normal();
    if (!root.has_filename()) {
        root = root.parent_path();
    }
    Options options{root, {}, {}, {}};
    int layer = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        std::string list = argv[i + 1];
        std::string module;
        if (flag == "--module") {
            const std::size_t equals = list.find('=');
            if (equals == std::string::npos) {
                return std::nullopt;
            }
            module = list.substr(0, equals);
            list.erase(0, equals + 1);
            options.moduleLinks[module];
        }
        std::stringstream names(list);
        std::string name;
        while (std::getline(names, name, ',')) {
            if (flag == "--layer") {
                options.layerOf[name] = layer;
            } else if (flag == "--parts") {
                options.partFolders.insert(name);
            } else if (flag == "--module") {
                options.moduleLinks[module].insert(name);
            } else {
                return std::nullopt;
            }
        }
        layer += flag == "--layer" ? 1 : 0;
    }
    return options;
}

// An edge of the include graph, kept with the include that makes it so that a circle can be shown.
struct Edge {
    std::string to;
    std::string file;
    Include include;
};
using Graph = std::map<std::string, std::vector<Edge>>;

// Each circle of the graph once, as the edges that close it, found by a depth-first walk.
class CircleFinder {
  public:
    explicit CircleFinder(const Graph& graph) : graph_(graph) {}

    std::vector<std::vector<Edge>> Find() {
        for (const auto& [node, edges] : graph_) {
            Visit(node);
        }
        return circles_;
    }

  private:
    void Visit(const std::string& node) {
        if (done_.contains(node)) {
            return;
        }
        onPath_.insert(node);
        path_nodes_.push_back(node);
        if (const auto found = graph_.find(node); found != graph_.end()) {
            for (const Edge& edge : found->second) {
                path_.push_back(edge);
                if (onPath_.contains(edge.to)) {
                    const auto start = std::find(path_nodes_.begin(), path_nodes_.end(), edge.to);
                    circles_.emplace_back(path_.end() - (path_nodes_.end() - start), path_.end());
                } else {
                    Visit(edge.to);
                }
                path_.pop_back();
            }
        }
        path_nodes_.pop_back();
        onPath_.erase(node);
        done_.insert(node);
    }

    const Graph& graph_;
    std::set<std::string> done_;
    std::set<std::string> onPath_;
    std::vector<std::string> path_nodes_;
    std::vector<Edge> path_;
    std::vector<std::vector<Edge>> circles_;
};

// Paths are shown from the source root's own folder on: src/board/Level.cpp.
std::string Shown(const Options& options, const std::string& path) {
    return options.root.filename().generic_string() + "/" + path;
}

int ReportCircles(const Options& options, const Graph& graph, std::string_view what) {
    const std::vector<std::vector<Edge>> circles = CircleFinder(graph).Find();
    for (const std::vector<Edge>& circle : circles) {
        std::cout << "include circle among " << what << ":\n";
        for (const Edge& edge : circle) {
            std::cout << "  " << Shown(options, edge.file) << ":" << edge.include.line << ": includes "
                      << edge.include.target << "\n";
        }
    }
    return static_cast<int>(circles.size());
}

// The engine's modules: each file in one, each include of another module through a declared link, each
// declared link used, and no circle among them.
int CheckModules(const Options& options, const std::vector<SourceFile>& files) {
    int faults = 0;
    Graph moduleGraph;
    std::map<std::string, std::set<std::string>> used;
    for (const SourceFile& file : files) {
        if (FolderOf(file.path) != "engine") {
            continue;
        }
        const std::string module = ModuleOf(file.path);
        const auto links = options.moduleLinks.find(module);
        if (links == options.moduleLinks.end()) {
            std::cout << Shown(options, file.path)
                      << (module.empty() ? " is in no engine module\n"
                                         : " is in a folder that is no engine module\n");
            ++faults;
            continue;
        }
        for (const Include& include : file.includes) {
            const std::string target = ModuleOf(include.target);
            if (target.empty() || target == module) {
                continue;
            }
            if (!links->second.contains(target)) {
                std::cout << Shown(options, file.path) << ":" << include.line << ": includes "
                          << include.target << ", but " << module << " does not link " << target << "\n";
                ++faults;
            }
            if (used[module].insert(target).second) {
                moduleGraph[module].push_back({target, file.path, include});
            }
        }
    }
    for (const auto& [module, links] : options.moduleLinks) {
        for (const std::string& link : links) {
            if (!used[module].contains(link)) {
                std::cout << module << " links " << link << " but includes nothing of it\n";
                ++faults;
            }
        }
    }
    return faults + ReportCircles(options, moduleGraph, "engine modules");
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: torte_include_check SRC_DIR --layer FOLDER[,FOLDER...]... [--parts FOLDER[,...]]"
                     " [--module MODULE=LINK[,LINK...]]...\n";
        return 2;
    }
    const std::vector<SourceFile> files = ReadSources(options->root);
    int faults = 0;
    Graph fileGraph;
    Graph partGraph;
    std::set<std::string> unlayered;
    for (const SourceFile& file : files) {
        const std::string folder = FolderOf(file.path);
        const auto layer = options->layerOf.find(folder);
        if (layer == options->layerOf.end()) {
            unlayered.insert(folder);
            continue;
        }
        for (const Include& include : file.includes) {
            const std::string targetFolder = FolderOf(include.target);
            const auto targetLayer = options->layerOf.find(targetFolder);
            if (targetFolder != folder &&
                (targetLayer == options->layerOf.end() || targetLayer->second >= layer->second)) {
                std::cout << Shown(*options, file.path) << ":" << include.line << ": includes "
                          << include.target << ", but " << targetFolder << " is not below " << folder << "\n";
                ++faults;
            }
            fileGraph[file.path].push_back({include.target, file.path, include});
            const std::string from = PartOf(file.path);
            const std::string to = PartOf(include.target);
            if (from != to && targetFolder == folder && options->partFolders.contains(folder)) {
                partGraph[from].push_back({to, file.path, include});
            }
        }
    }
    for (const std::string& folder : unlayered) {
        std::cout << Shown(*options, folder) << " is in no layer\n";
        ++faults;
    }
    if (!options->moduleLinks.empty()) {
        faults += CheckModules(*options, files);
    }
    faults += ReportCircles(*options, fileGraph, "files");
    faults += ReportCircles(*options, partGraph, "parts (a header with its source file)");
    if (faults > 0) {
        std::cout << faults << " include fault(s)\n";
        return 1;
    }
    std::cout << files.size() << " files: every include points down, no include circle";
    if (!options->moduleLinks.empty()) {
        std::cout << "; " << options->moduleLinks.size() << " engine modules include only what they link";
    }
    std::cout << "\n";
    return 0;
}
