/*
 * Finds the links in the build listing that no source of the linking library needs.
 * read_library_links groups consecutive listing lines by library, taking "link" lines as names of
 * linked libraries and "source" lines as source paths. unused_link_breaches maps each listed
 * library to its headers relative to src/. It then reports each link to a listed library when none
 * of those headers is among the includes of the linking library's sources.
 */
#include "structure/library_links.h"

#include <fstream>
#include <map>
#include <set>

#include "structure/build_listing.h"
#include "structure/source_includes.h"

namespace tarvik::testing {

namespace fs = std::filesystem;

std::vector<LinkedLibrary> read_library_links(const fs::path& listing) {
    std::vector<LinkedLibrary> libraries;
    std::ifstream in(listing);
    for (std::string text; std::getline(in, text);) {
        const std::optional<ListingLine> line = listing_line(text);
        if (!line) continue;
        // A new library starts only when the name differs from the line before, so each library's
        // lines are expected together.
        if (libraries.empty() || libraries.back().name != line->library) libraries.push_back({line->library, {}, {}});
        if (line->second == "link") libraries.back().links.push_back(line->third);
        if (line->second == "source") libraries.back().sources.emplace_back(line->third);
    }
    return libraries;
}

std::vector<std::string> unused_link_breaches(const fs::path& src, const std::vector<LinkedLibrary>& libraries) {
    // The headers of each library, as an include names them from src/.
    std::map<std::string, std::set<fs::path>> headers;
    for (const LinkedLibrary& library : libraries) {
        std::set<fs::path>& own = headers[library.name];
        for (const fs::path& source : library.sources)
            if (source.extension() == ".h") own.insert(source.lexically_normal().lexically_relative(src));
    }
    std::vector<std::string> breaches;
    for (const LinkedLibrary& library : libraries) {
        std::set<fs::path> included;
        for (const fs::path& source : library.sources)
            for (const SourceInclude& include : source_includes(src, source)) included.insert(include.in_src);
        for (const std::string& link : library.links) {
            const auto linked = headers.find(link);
            // A link to a library that is not in the listing has no known headers and is passed
            // over.
            if (linked == headers.end()) continue;
            bool used = false;
            for (const fs::path& header : linked->second) used = used || included.contains(header);
            if (!used)
                breaches.push_back(library.name + ": links " + link + ", whose headers none of its sources includes");
        }
    }
    return breaches;
}

}  // namespace tarvik::testing
