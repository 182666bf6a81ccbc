// Writes the small demo scene that the run command puts next to the editor,
// so that a new user has a scene2.bin to open. Everything in it is made up
// here; the layout comes from the scene-file builder.
#include "scenebuilder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

namespace {

using scenebuilder::Definition;
using scenebuilder::Object;
using scenebuilder::Scene;

// Scripts are stored with CR LF line ends, as the game writes them.
QByteArray script(const char *text)
{
    // Each LF becomes CR LF, so the literals below use bare \n only; text that already held CR LF
    // would gain a second CR.
    return QByteArray(text).replace("\n", "\r\n");
}

// Sets name, sector, model and the ten placement floats, which objectRecord writes as three
// coordinates, four rotation values and three scales; every other field keeps its default.
Object modelObject(const char *name, const char *sector, const char *model,
                   std::array<float, 10> placement)
{
    Object object;
    object.name = name;
    object.sector = sector;
    object.model = model;
    object.placement = placement;
    return object;
}

// Like modelObject, but with an explicit kind and its raw bytes; for kinds other than 0x2012,
// objectRecord writes these bytes under a sub-record of that kind instead of a model name.
Object kindObject(const char *name, const char *sector, quint16 kind, QByteArray data,
                  std::array<float, 10> placement)
{
    Object object;
    object.name = name;
    object.sector = sector;
    object.kind = kind;
    object.kindData = std::move(data);
    object.placement = placement;
    return object;
}

// For types other than 5 and 27, definitionData copies data into the file unchanged, so these
// definitions need no script.
Definition typed(const char *name, qint32 type, QByteArray data)
{
    Definition definition;
    definition.name = name;
    definition.type = type;
    definition.data = std::move(data);
    return definition;
}

// For types 5 and 27, definitionData pads the prefix with zeros to 10 or 79 bytes, then writes a
// 32-bit script length and the CR LF script.
Definition scripted(const char *name, qint32 type, const char *text, QByteArray prefix = {})
{
    Definition definition;
    definition.name = name;
    definition.type = type;
    definition.prefix = std::move(prefix);
    definition.script = script(text);
    return definition;
}

// A behaviour block that looks like tuned values rather than zeros.
QByteArray behaviour(int seed)
{
    // With seed 1 the bytes start 13, 20, 27; every value is below 101, so it fits in a char. The
    // 79 bytes exactly fill the type-27 prefix.
    QByteArray block(79, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 7 + seed * 13) % 101);
    return block;
}

Scene demoScene()
{
    // Holds 32 model objects, three kind objects, a plain record and a Door model, then four
    // scripted and four raw definitions.
    Scene scene;
    const char *sectors[] = {"harbour_sector", "market_sector", "station_sector", "park_sector"};
    const char *models[] = {"crate",   "crate_big", "barrel",  "lamp_post",
                            "bench01", "car01",     "truck02", "fence_a"};
    // Crates, barrels, lamps and cars spread over four sectors.
    for (int i = 0; i < 32; ++i) {
        // x steps 8.25 from -120.5, so the last of the 32 sits at 135.25; z repeats every six
        // objects, from 40 down to -23.75.
        const float x = float(-120.5 + i * 8.25);
        const float z = float(40.0 - (i % 6) * 12.75);
        // Every fifth object, starting with the first, is 1.5 times larger: seven of the 32.
        const float scale = i % 5 == 0 ? 1.5f : 1.0f;
        // For i = 1, "crate_big" becomes "crateB", then "_02" is added; the number is one-based
        // and zero-padded to two digits.
        const QByteArray name = QByteArray(models[i % 8]).replace("_big", "B") + "_" +
                                QByteArray::number(i + 1).rightJustified(2, '0');
        // Sector and model cycle with periods 4 and 8; the fifth placement float is 0, 0.25, 0.5
        // or 0.75 from i % 4.
        scene.objects.push_back(modelObject(name.constData(), sectors[i % 4], models[i % 8],
                                            {x, 0.0f, z, 0.0f, float((i % 4) * 0.25), 0.0f,
                                             1.0f, scale, scale, scale}));
    }
    scene.objects.push_back(kindObject("sun_light", "", 0x2002, QByteArray(24, '\x10'),
                                       {0, 250, 0, 0, 0, 0, 1, 1, 1, 1}));
    // The kind data is four bytes followed by the file name, with no NUL appended.
    scene.objects.push_back(kindObject("street_sound", "market_sector", 0x2014,
                                       QByteArray("\x01\x00\x00\x00", 4) + "traffic.wav",
                                       {12.5f, 1.0f, -3.0f, 0, 0, 0, 1, 1, 1, 1}));
    scene.objects.push_back(kindObject("camera_intro", "station_sector", 0x2003,
                                       QByteArray(16, '\x20'),
                                       {5.0f, 3.5f, 8.0f, 0, 0.7071f, 0, 0.7071f, 1, 1, 1}));
    // objectRecord writes the 16 raw bytes of a plain record as they are, with no name, placement
    // or sector sub-records.
    Object plain;
    plain.plain = true;
    plain.raw = QByteArray("spawn_point\0\0\0\0\0", 16);
    scene.objects.push_back(plain);
    scene.objects.push_back(modelObject("Door", "station_sector", "door_wood",
                                        {1234.5678f, 0.5f, -88.125f, 0, 0, 0, 1, 1, 1, 1}));

    // No prefix is given, so the first 10 data bytes of this type-5 definition are zeros.
    scene.definitions.push_back(scripted("Mission_Start", 5,
                                         "// mission start: set up the player and the first objective\n"
                                         "dim_flt 4\n"
                                         "dim_act 2\n"
                                         "findactor 0, \"Player\"\n"
                                         "findactor 1, \"Door\"\n"
                                         "let flt[0] = 0\n"
                                         "mission_objectives 101\n"
                                         "label 1\n"
                                         "wait 500\n"
                                         "getactorsdist 0, 1, 1\n"
                                         "iffltinrange 1, 0, 5, 2, 1\n"
                                         "label 2\n"
                                         "door_open 1\n"
                                         "subtitle 4020\n"
                                         "end\n"));
    // Seed 1 here and seed 2 for Market_Seller give the two type-27 definitions different blocks.
    scene.definitions.push_back(scripted("Harbour_Guard", 27,
                                         "// guard patrols the harbour and fights the player on sight\n"
                                         "dim_flt 2\n"
                                         "dim_act 1\n"
                                         "findactor 0, \"Player\"\n"
                                         "event use_ab\n"
                                         "  enemy_talk 0\n"
                                         "  return\n"
                                         "label 10\n"
                                         "enemy_move_to_frame \"patrol_a\", 1\n"
                                         "enemy_wait\n"
                                         "enemy_move_to_frame \"patrol_b\", 1\n"
                                         "enemy_wait\n"
                                         "goto 10\n",
                                         behaviour(1)));
    scene.definitions.push_back(scripted("Market_Seller", 27,
                                         "// stands at the stall and talks when asked\n"
                                         "dim_act 1\n"
                                         "findactor 0, \"Player\"\n"
                                         "event use_ab\n"
                                         "  human_looktoactor 0\n"
                                         "  human_talk 3310\n"
                                         "  return\n"
                                         "label 1\n"
                                         "person_playanim \"seller_idle.i3d\", 0\n"
                                         "wait 3000\n"
                                         "goto 1\n",
                                         behaviour(2)));
    scene.definitions.push_back(scripted("Station_Clock", 5,
                                         "dim_flt 1\n"
                                         "label 1\n"
                                         "getgametime 0\n"
                                         "frm_setrot \"clock_hand\", 0\n"
                                         "wait 1000\n"
                                         "goto 1\n"));
    // Four other types whose data goes into the file unchanged.
    scene.definitions.push_back(typed("Street_Lamp", 1, QByteArray(12, '\x01')));
    scene.definitions.push_back(typed("Parked_Car", 6, QByteArray(40, '\x02')));
    scene.definitions.push_back(typed("Ambient_Sound", 9, QByteArray(20, '\x03')));
    scene.definitions.push_back(typed("Traffic_Setup", 12, QByteArray(30, '\x04')));
    return scene;
}

} // namespace

// Exit code 2 for a wrong argument count, 1 when the file cannot be written, 0 otherwise.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // decodeName turns the 8-bit argument into a QString path.
    const QString out = QFile::decodeName(argv[1]);
    // writeFile reports failure on an open error, a short write or a failed flush.
    if (!scenebuilder::writeFile(out, scenebuilder::build(demoScene()))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
