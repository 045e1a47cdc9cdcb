#include "sky/deep_sky_contents.h"

#include <QFileInfo>
#include <QHash>

namespace sky {

const DeepSkyObject *DeepSkyContents::find(QStringView typed) const
{
    const std::optional<int> index = this->index.find(typed);
    return index ? &reading.objects[static_cast<size_t>(*index)] : nullptr;
}

void attachOutlines(DeepSkyContents &contents)
{
    std::vector<DeepSkyObject> &objects = contents.reading.objects;
    const std::vector<SkyOutline> &outlines = contents.outlines.outlines;
    QHash<QString, int> objectOf;
    objectOf.reserve(static_cast<qsizetype>(objects.size()));
    for (int i = 0; i < static_cast<int>(objects.size()); ++i)
        objectOf.insert(objects[static_cast<size_t>(i)].identifier, i);
    // The outlines of each name, objects' and regions' alike.
    QHash<QString, std::vector<int>> byName;
    QStringList names; // in file order
    for (int i = 0; i < static_cast<int>(outlines.size()); ++i) {
        const QString &name = outlines[static_cast<size_t>(i)].identifier;
        auto found = byName.find(name);
        if (found == byName.end()) {
            names.append(name);
            found = byName.insert(name, {});
        }
        found->push_back(i);
    }
    contents.objectOutline.assign(objects.size(), -1);
    contents.regionOutlines.clear();
    for (const QString &name : names) {
        const int chosen = fittingOutline(outlines, byName.value(name));
        const auto object = objectOf.constFind(name);
        if (object == objectOf.constEnd()) {
            contents.regionOutlines.push_back(chosen);
            continue;
        }
        DeepSkyObject &owner = objects[static_cast<size_t>(*object)];
        const SkyOutline &outline = outlines[static_cast<size_t>(chosen)];
        if (std::optional<optics::OutlineShape> shape =
                optics::outlineShape(owner.position, outline.pieces, outline.level)) {
            owner.outline = std::make_shared<const optics::OutlineShape>(std::move(*shape));
            contents.objectOutline[static_cast<size_t>(*object)] = chosen;
        }
    }
}

std::shared_ptr<const DeepSkyContents> loadDeepSky(const QString &path, const QString &outlinesPath)
{
    auto contents = std::make_shared<DeepSkyContents>();
    contents->path = path;
    contents->reading = readDeepSkyFile(path);
    contents->outlinesPath = outlinesPath;
    if (!outlinesPath.isEmpty() && QFileInfo::exists(outlinesPath))
        contents->outlines = readOutlinesFile(outlinesPath);
    attachOutlines(*contents);
    contents->index = NameIndex(contents->reading.objects);
    return contents;
}

} // namespace sky
