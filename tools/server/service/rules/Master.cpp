/*
 * Builds the master tables from a folder of YAML files and answers lookups on them. Each map is
 * wrapped in an entry that carries its place, so a failed check throws with the file and often the
 * row. The loader fills one set of tables step by step and checks references against what it has
 * read already, so the order of the steps matters. Several tables take three passes: the base
 * rows, a second file that adds to them, and a check that no row was left without its addition.
 */
#include "service/rules/Master.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Ovlo::Server {
namespace {

constexpr int MAX_INGREDIENTS = 3;
constexpr int MAX_CHOICES = 3;
/// Keeps every product of a price and a count within an int.
constexpr int MAX_NUMBER = 9'999'999;

/// One map of a table file, which knows where it is when something is wrong with it.
class Entry {
public:
    Entry(YAML::Node node, std::string place) : m_Node(node), m_Place(std::move(place)) {}

    // Unreadable files and syntax errors both arrive as YAML exceptions and leave as a
    // runtime_error that begins with the file's name.
    static Entry Load(const std::filesystem::path& folder, const std::string& file) {
        try {
            return {YAML::LoadFile(folder / file), file};
        } catch (const YAML::Exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
    }

    void Expect(bool condition, std::string_view complaint) const {
        if (!condition) {
            throw std::runtime_error(fmt::format("{}: {}", m_Place, complaint));
        }
    }

    // The map test comes first because looking up a key in a scalar node throws.
    bool Has(const char* key) const { return m_Node.IsMap() && m_Node[key]; }

    template <class T>
    T Get(const char* key) const {
        try {
            // Converting the node of a missing key throws just as a wrong type does, so one
            // handler covers both.
            return m_Node[key].as<T>();
        } catch (const YAML::Exception&) {
            throw std::runtime_error(fmt::format("{}: {} is missing or malformed", m_Place, key));
        }
    }

    // Both bounds are included. The default range admits 0, so a field that must not be 0 has to
    // pass `least`.
    int Int(const char* key, int least = 0, int most = MAX_NUMBER) const {
        const int value = Get<int>(key);
        Expect(value >= least && value <= most, fmt::format("{} is out of range", key));
        return value;
    }

    std::string Text(const char* key) const { return Get<std::string>(key); }

    Range Span(const char* key) const {
        const auto ends = Get<std::vector<int>>(key);
        // The size is tested first because the other terms index both ends. [2, 5] passes, while
        // [0, 5], [5, 2] and [3] are refused.
        Expect(ends.size() == 2 && 0 < ends[0] && ends[0] <= ends[1] && ends[1] <= MAX_NUMBER,
               fmt::format("{} is not [least, most]", key));
        return {ends[0], ends[1]};
    }

    /// An id that must have a row in `rows`.
    template <class Row>
    int IdIn(const char* key, const Rows<Row>& rows) const {
        const int id = Int(key);
        Expect(rows.Find(id), fmt::format("{} {} does not exist", key, id));
        return id;
    }

    template <class Row>
    int IdOrZeroIn(const char* key, const Rows<Row>& rows) const {
        // 0 stands for no reference and skips the lookup. Any other number must have a row.
        return Int(key) == 0 ? 0 : IdIn(key, rows);
    }

    Entry Map(const char* key) const {
        Expect(Has(key), fmt::format("{} is missing", key));
        // The key is added to the place, so a bad number inside reads `Service.yaml, visits:
        // chance is out of range`.
        return {m_Node[key], fmt::format("{}, {}", m_Place, key)};
    }

    std::vector<Entry> List(const char* key) const {
        // An absent key, a value that is not a list and an empty list are all refused, so a caller
        // gets at least one entry.
        Expect(Has(key) && m_Node[key].IsSequence() && m_Node[key].size() > 0,
               fmt::format("{} has no rows", key));
        std::vector<Entry> entries;
        for (const YAML::Node& node : m_Node[key]) {
            // The size is read before the entry is added, so rows count from 1. Nested lists
            // append to the place, as in `CharacterQuestionChoice.yaml, row 2, row 1`.
            entries.emplace_back(node, fmt::format("{}, row {}", m_Place, entries.size() + 1));
        }
        return entries;
    }

private:
    YAML::Node m_Node;
    std::string m_Place;
};

/// Reads the tables in an order in which each refers only to those before it.
class Loader {
public:
    explicit Loader(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    Master Load() {
        // Recipes refer to materials, and characters to goods, materials, treasures and recipes.
        // The shop needs the tuning for the number of areas and the id of the secret shop. Moving
        // a step ahead of what it refers to makes valid ids fail as missing.
        ReadThings();
        ReadRecipes();
        ReadCharacters();
        ReadQuestions();
        ReadTuning();
        ReadShop();
        for (const Entry& row : Data("ServiceLoginBonus.yaml")) {
            Add(m_Master.loginBonuses, row,
                {row.Int("id"), row.IdIn("chara", m_Master.characters), Money(row),
                 row.Text("serif")});
        }
        for (const Entry& row : Data("Error.yaml")) {
            Add(m_Master.errors, row, {row.Int("id"), row.Text("title"), row.Text("message")});
        }
        // Moves the tables out of the member, so a loader is good for one call.
        return std::move(m_Master);
    }

private:
    std::vector<Entry> Data(const char* file, const char* key = "data") const {
        return Entry::Load(m_Folder, file).List(key);
    }

    // `type_identity_t` keeps the last argument out of type deduction, which lets callers pass a
    // braced list. The returned reference holds only until the next row is added to the same
    // table, since the vector may reallocate.
    template <class Row>
    static Row& Add(Rows<Row>& rows, const Entry& entry, std::type_identity_t<Row> row) {
        entry.Expect(row.id > 0 && !rows.Find(row.id), "the id is 0 or used twice");
        return rows.emplace_back(std::move(row));
    }

    /// The row that `entry` adds to, by its id.
    template <class Row>
    static Row& Owner(Rows<Row>& rows, const Entry& entry) {
        // `IdIn` has thrown already for an id without a row, so the search finds one and can be
        // dereferenced.
        return *std::ranges::find(rows, entry.IdIn("id", rows), &Row::id);
    }

    static Thing ReadThing(const Entry& row) {
        return {row.Int("id"), row.Text("name"), row.Text("description"), row.Int("limit", 1)};
    }

    static Object Money(const Entry& entry) {
        // Gold wins if both keys are there. With neither, reading `coin` throws, so an entry that
        // names nothing known is refused here. The amount is at least 1.
        return entry.Has("gold") ? FreeGold(entry.Int("gold", 1)) : Coins(entry.Int("coin", 1));
    }

    /// One piece of goods or one material, or else money.
    Object ReadObject(const Entry& entry) const {
        // The first key present decides. Goods and materials come with a count of 1, and only
        // money carries a written amount.
        if (entry.Has("goods")) {
            return {Kind::Goods, entry.IdIn("goods", m_Master.goods), 1};
        }
        if (entry.Has("material")) {
            return {Kind::Material, entry.IdIn("material", m_Master.materials), 1};
        }
        return Money(entry);
    }

    Gift ReadGift(const Entry& entry) const {
        const Entry present = entry.Map("present");
        return {present.Text("title"), ReadObject(present)};
    }

    void ReadThings() {
        for (const Entry& row : Data("Goods.yaml")) {
            // The first value fills the `Thing` base. `type` goes into `field`, where 0 fits both
            // fields and 1 and 2 match `INDOOR` and `OUTDOOR`.
            Add(m_Master.goods, row,
                {ReadThing(row), row.Int("type", 0, 2), row.Int("touch_object_add_value")});
        }
        for (const Entry& row : Data("Material.yaml")) {
            Add(m_Master.materials, row, ReadThing(row));
        }
        for (const Entry& row : Data("Treasure.yaml")) {
            Add(m_Master.treasures, row, ReadThing(row));
        }
    }

    void ReadRecipes() {
        // Kept for the last loop, which goes over the same rows again once the ingredients are in.
        const std::vector<Entry> rows = Data("Recipe.yaml");
        for (const Entry& row : rows) {
            // The list is positional: `lottery_count` becomes the number of draws and
            // `lottery_cycle` the minutes of each, so 4 and 30 make a dish that lasts two hours.
            Add(m_Master.recipes, row,
                {row.Int("id"),
                 row.Text("name"),
                 row.Text("description"),
                 row.Int("lottery_count", 1),
                 row.Int("lottery_cycle", 1),
                 {}});
        }
        for (const Entry& row : Data("RecipeMaterial.yaml")) {
            // Any int converts to `Kind`, even one that has no enumerator, so this comparison is
            // what turns a wrong number away.
            row.Expect(Kind{row.Int("obj_kind")} == Kind::Material, "obj_kind is not a material");
            // One row is one ingredient, and its `id` is that of the recipe, so a recipe with
            // three ingredients has three rows.
            Owner(m_Master.recipes, row)
                .ingredients.push_back(
                    {Kind::Material, row.IdIn("obj_id", m_Master.materials), row.Int("obj_value")});
        }
        for (const Entry& row : rows) {
            // Counted only after the whole file is read, since the rows of one recipe need not
            // stand together.
            const auto count = std::ssize(Owner(m_Master.recipes, row).ingredients);
            row.Expect(count >= 1 && count <= MAX_INGREDIENTS, "needs one to three ingredients");
        }
    }

    void ReadCharacters() {
        const std::vector<Entry> rows = Data("CharacterInfo.yaml");
        for (const Entry& row : rows) {
            Character chara;
            chara.id = row.Int("id");
            // A treasure has the same id as its character. That is the whole link between the two
            // tables, so a character without one cannot be loaded.
            row.Expect(m_Master.treasures.Find(chara.id), "has no treasure");
            chara.name = row.Text("name");
            chara.minutes = row.Int("duration", 1);
            chara.coolMinutes = row.Int("touch_cool_time");
            chara.touches = row.Int("touch_count", 1);
            chara.giftRate = row.Int("gift_rate", 0, 100);
            chara.treasureVisit = row.Int("treasure_visit_count", 1);
            chara.favouriteGoods = row.IdOrZeroIn("favorite_goods_id", m_Master.goods);
            chara.favouriteRecipe = row.IdOrZeroIn("favorite_recipe_id", m_Master.recipes);
            Add(m_Master.characters, row, chara);
        }
        for (const Entry& row : Data("ServiceVisitor.yaml")) {
            // A second row for the same character overwrites what the first one set.
            Character& chara = Owner(m_Master.characters, row);
            // The least is 1, so a weight still at 0 marks a character that this file left out.
            // The last loop relies on that.
            chara.weight = row.Int("weight", 1, 1000);
            chara.coins = row.Span("coin");
            chara.gifts = row.Get<std::vector<int>>("gifts");
            // Gifts are plain material ids, read as a list of numbers, so they are checked here
            // and not through `IdIn`.
            row.Expect(!chara.gifts.empty(), "has no gifts");
            for (const int gift : chara.gifts) {
                row.Expect(m_Master.materials.Find(gift),
                           fmt::format("gift {} does not exist", gift));
            }
        }
        for (const Entry& row : rows) {
            row.Expect(Owner(m_Master.characters, row).weight > 0, "is not in ServiceVisitor.yaml");
        }
    }

    void ReadQuestions() {
        const std::vector<Entry> rows = Data("CharacterQuestion.yaml");
        for (const Entry& row : rows) {
            // The number of choices starts at 0 and is counted up while the second file is read.
            Add(m_Master.questions, row, {row.Int("id"), 0});
        }
        for (const Entry& group : Data("CharacterQuestionChoice.yaml", "mainData")) {
            Question& question = Owner(m_Master.questions, group);
            for (const Entry& choice : group.List("list")) {
                choice.Expect(choice.Int("id") == question.id, "id is not its group's");
                // The increment does the counting: the first choice must have kind 1, the next 2.
                // A gap, a repeat or a fourth choice is refused, and so is a second group for the
                // same question that starts again at 1.
                choice.Expect(choice.Int("kind", 1, MAX_CHOICES) == ++question.choices,
                              "kind does not count up from 1");
            }
        }
        for (const Entry& row : rows) {
            row.Expect(Owner(m_Master.questions, row).choices > 0, "has no choices");
        }
    }

    void ReadTuning() {
        const Entry file = Entry::Load(m_Folder, "Service.yaml");
        Tuning& tuning = m_Master.tuning;
        for (const Entry& row : file.List("start")) {
            // The starting objects are looked up in the goods and materials, which must be loaded
            // by now.
            tuning.start.push_back(ReadObject(row));
        }
        tuning.coinLimit = file.Map("limits").Int("coin");
        tuning.goldLimit = file.Map("limits").Int("gold");
        tuning.indoorAreas = file.Map("areas").Int("indoor", 1);
        tuning.outdoorAreas = file.Map("areas").Int("outdoor");

        const Entry visits = file.Map("visits");
        tuning.visitChance = visits.Int("chance", 0, 100);
        tuning.favouriteGoodsFactor = visits.Int("favourite_goods", 1, 100);
        tuning.favouriteDishFactor = visits.Int("favourite_dish", 1, 100);
        tuning.questionChance = visits.Int("question_chance", 0, 100);
        tuning.goldChance = visits.Int("gold_chance", 0, 100);
        tuning.giftCount = visits.Span("gift_count");
        tuning.giftTitle = visits.Text("gift_title");
        tuning.treasureTitle = visits.Text("treasure_title");

        // A 0 here would show no presents at all and drop each received one from the history at
        // once.
        tuning.presentsShown = file.Map("post").Int("shown", 1);
        tuning.presentDays = file.Map("post").Int("keep_days", 1);
        // `MATERIAL_SHOP` is 3, so the lowest id allowed is 4 and the secret shop cannot share one
        // with a fixed shop.
        tuning.secretShop = file.Map("secret_shop").Int("id", MATERIAL_SHOP + 1);
        tuning.secretShopMinutes = file.Map("secret_shop").Int("minutes", 1);
        tuning.riceBallsPerVideo = file.Int("rice_balls_per_video", 1);

        tuning.welcomeImage = file.Map("welcome").Text("image");
        tuning.welcomeSerif = file.Map("welcome").Text("serif");
        tuning.welcomeGift = ReadGift(file.Map("welcome"));
        // There are two titles: this one is for the present while it is locked, and the gift's own
        // title is for the one that replaces it after the video.
        tuning.videoTitle = file.Map("video_present").Text("title");
        tuning.videoGift = ReadGift(file.Map("video_present"));
        tuning.transferMessage = file.Map("transfer_reward").Text("message");
        tuning.transferGift = ReadGift(file.Map("transfer_reward"));
    }

    void ReadShop() {
        const Tuning& tuning = m_Master.tuning;
        for (const Entry& row : Data("ServiceShop.yaml")) {
            ShopLine line;
            line.id = row.Int("id");
            line.shop = row.Int("shop", AREA_SHOP);
            row.Expect(line.shop <= MATERIAL_SHOP || line.shop == tuning.secretShop,
                       "no such shop");
            // Area ids run through both fields together: 3 indoor and 2 outdoor areas allow 1 to
            // 5.
            const int areas = tuning.indoorAreas + tuning.outdoorAreas;
            line.object = row.Has("area") ? Object{Kind::Area, row.Int("area", 1, areas), 1}
                                          : ReadObject(row);
            // A row that names no area, goods or material falls through to money, and its price
            // would then be taken for the ware.
            row.Expect(!line.object.IsMoney(), "sells nothing");
            line.price = Money(row);
            // `Money` gives free gold, but a price may be met from both halves, so the id is
            // changed to say so.
            if (line.price.kind == Kind::Gold) {
                line.price.id = ANY_GOLD_ID;
            }
            line.basic = row.Has("basic") && row.Get<bool>("basic");
            // Leaving the stock out and writing 0 mean the same, an endless supply.
            line.stock = row.Has("stock") ? row.Int("stock") : 0;
            Add(m_Master.shopLines, row, line);
        }
    }

    const std::filesystem::path m_Folder;
    Master m_Master;
};

}  // namespace

const Thing* Master::FindThing(const Object& object) const {
    switch (object.kind) {
    case Kind::Goods:
        return goods.Find(object.id);
    case Kind::Material:
        return materials.Find(object.id);
    case Kind::Treasure:
        return treasures.Find(object.id);
    default:
        return nullptr;
    }
}

int Master::Limit(const Object& object) const {
    if (object.IsMoney()) {
        return object.kind == Kind::Coin ? tuning.coinLimit : tuning.goldLimit;
    }
    const Thing* thing = FindThing(object);
    // Areas end here too, since `FindThing` has no table for them. Their limit is 0, so they
    // cannot be given like other objects.
    return thing ? thing->limit : 0;
}

Master LoadMaster(const std::filesystem::path& folder) {
    return Loader(folder).Load();
}

}  // namespace Ovlo::Server
