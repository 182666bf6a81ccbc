/*
 * Supplies the words the editor colours, kept as four fixed tables of C strings and handed out as
 * QStringLists. Each accessor builds a new list from its table on every call, copying the words in
 * table order, so callers share no state and may keep or change what they get. tokenGroups and
 * lineGroups only bundle those lists into two pairs of fixed order; nothing here searches or
 * sorts.
 */
#include "scriptvocabulary.h"

namespace {

// The game's command names as its script interpreter knows them, in ASCII
// order. Some of them carry the original developers' slang; they must stay
// spelled exactly like this or the words would not be recognised in scripts.
const char *const commandList[] = {
    "act_setstate", "actor_adddorici", "actor_delete", "actor_duplicate", "actor_setdir",
    "actor_setplacement", "actor_setpos", "actorlightnesson", "actorupdateplacement",
    "airplane_isdestroyed", "airplane_start", "airplane_start2", "airplaneshowdamage",
    "autosavegame", "autosavegamefull", "beep", "brigde_shutdown", "call", "callsubroutine",
    "camera_getfov", "camera_lock", "camera_setfov", "camera_setrange", "camera_setswing",
    "camera_unlock", "car_breakmotor", "car_calm", "car_disable_uo", "car_enableus",
    "car_explosion", "car_forcestop", "car_getactlevel", "car_getmaxlevels", "car_getseatcount",
    "car_getspeccoll", "car_getspeed", "car_invisible", "car_inwater", "car_lock",
    "car_lock_all", "car_muststeal", "car_remove_driver", "car_repair", "car_setactlevel",
    "car_setaxis", "car_setdestroymotor", "car_setdooropen", "car_setprojector",
    "car_setspeccoll", "car_setspeed", "car_switchshowenergy", "car_unbreakable",
    "cardamagevisible", "carlight_indic_l", "carlight_indic_off", "carlight_indic_r",
    "carlight_light", "carlight_main", "cartridge_invalidate", "change_mission",
    "character_pop", "character_push", "citycaching_tick", "citymusic_off", "citymusic_on",
    "cleardifferences", "coll_testline", "commandblock", "compareactors", "compareframes",
    "compareownerwith", "compareownerwithex", "console_addtext", "create_physicalobject",
    "createweaponfromframe", "ctrl_read", "debug_getframeinfo", "debug_text",
    "destroy_physicalobject", "detector_createdyncoll", "detector_erasedyncoll",
    "detector_inrange", "detector_issignal", "detector_setsignal", "detector_waitforhit",
    "detector_waitforuse", "dialog_begin", "dialog_camswitch", "dialog_end", "disablecolls",
    "door_enableus", "door_getstate", "door_lock", "door_open", "door_setopenpose",
    "emitparticle", "enablemap", "end", "endofmission", "enemy_action_backlook",
    "enemy_action_fire", "enemy_action_follow", "enemy_action_jump", "enemy_action_phonecall",
    "enemy_action_runaway", "enemy_action_runcloserto", "enemy_action_sidelook",
    "enemy_action_stepaway", "enemy_action_strafe", "enemy_actionsclear", "enemy_arrest_player",
    "enemy_az_po_panice_hovno", "enemy_blastfire", "enemy_block", "enemy_block_checkpoint",
    "enemy_box_goto", "enemy_box_put", "enemy_box_take", "enemy_brainwash", "enemy_car_escape",
    "enemy_car_hunt", "enemy_car_moveto", "enemy_changeanim", "enemy_enter_door",
    "enemy_exit_railway", "enemy_followplayer", "enemy_forcescript", "enemy_gethostilestate",
    "enemy_getstate", "enemy_group_add", "enemy_group_addcar", "enemy_group_chcipni_hajzel",
    "enemy_group_del", "enemy_group_new", "enemy_ignore_corpse", "enemy_kickdriver",
    "enemy_lockstate", "enemy_look", "enemy_lookto", "enemy_move", "enemy_move_to_car",
    "enemy_move_to_frame", "enemy_naprdelivaute", "enemy_narohysevyser", "enemy_naserse",
    "enemy_nevyhazuj", "enemy_playanim", "enemy_podvadim_jak", "enemy_setstate", "enemy_shutup",
    "enemy_stop", "enemy_stopanim", "enemy_talk", "enemy_turnback", "enemy_unblock",
    "enemy_use_detector", "enemy_use_railway", "enemy_usecar", "enemy_vidim", "enemy_wait",
    "enemy_watch", "entity_debug_graphs", "event_use_cb", "explosion", "findactor", "findframe",
    "findnearactor", "floatreg_pop", "floatreg_push", "frameistelephone", "freeride_enablecar",
    "freeride_scoreadd", "freeride_scoreget", "freeride_scoreon", "freeride_scoreset",
    "freeride_traffsetup", "frm_getchild", "frm_getdir", "frm_getlocalmatrix",
    "frm_getnumchildren", "frm_getparent", "frm_getpos", "frm_getrot", "frm_getscale",
    "frm_getworlddir", "frm_getworldmatrix", "frm_getworldpos", "frm_getworldrot",
    "frm_getworldscale", "frm_ison", "frm_linkto", "frm_setalpha", "frm_setdir", "frm_seton",
    "frm_setpos", "frm_setrot", "frm_setscale", "fuckingbox_add", "fuckingbox_add_dest",
    "fuckingbox_getnumbox", "fuckingbox_getnumdest", "fuckingbox_move", "fuckingbox_recompile",
    "game_nightmission", "garage_addcar", "garage_addcaridx", "garage_addlaststolen",
    "garage_cansteal", "garage_carmanager", "garage_delcar", "garage_enablesteal",
    "garage_generatecars", "garage_nezahazuj", "garage_releasecars", "garage_show",
    "get_pm_crashtime", "get_pm_firetime", "get_pm_humanstate", "get_pm_numpredators",
    "get_pm_state", "get_remote_actor", "get_remote_float", "getactivecamera",
    "getactiveplayer", "getactorframe", "getactorsdist", "getangleactortoactor", "getcardamage",
    "getcarlinenumfromtable", "getenemyaistate", "getfilmmusic", "getframefromactor",
    "getgametime", "getlastsavenum", "getmissionnumber", "getsoundtime", "getticktime", "gosub",
    "goto", "group_disband", "gunshop_menu", "human_activateweapon", "human_addweapon",
    "human_anyweaponinhand", "human_anyweaponininventory", "human_canaddweapon", "human_candie",
    "human_changeanim", "human_changemodel", "human_createab", "human_death", "human_delweapon",
    "human_entertotruck", "human_eraseab", "human_force_settocar", "human_forcefall",
    "human_fromcar", "human_getactanimid", "human_getiteminrhand", "human_getowner",
    "human_getproperty", "human_getseatidx", "human_havebody", "human_havebox", "human_holster",
    "human_isweapon", "human_linktohand", "human_looktoactor", "human_looktoframe",
    "human_reset", "human_returnfrompanic", "human_returntotraff", "human_set8slot",
    "human_setfiretarget", "human_setproperty", "human_shutup", "human_stoptalk", "human_talk",
    "human_throwgrenade", "human_throwitem", "human_unlinkfromhand", "human_waittoready", "if",
    "iffltinrange", "ifplayerstealcar", "intro_subtitle_add", "inventory_clear",
    "inventory_pop", "inventory_push", "iscarusable", "ispointinarea", "ispointinsector",
    "isvalidtaxipassenger", "let", "loadcolltree", "loaddifferences", "m7_zastavzkurvenepolise",
    "math_abs", "math_cos", "math_sin", "mission_objectives", "mission_objectivesclear",
    "mission_objectivesremove", "model_create", "model_destroy", "model_playanim",
    "model_stopanim", "noanimpreload", "npc_shutup", "person_playanim", "person_stopanim",
    "phobj_impuls", "play_avi_intro", "player_lockcontrols", "playsound", "playsoundex",
    "playsoundstop", "pm_setprogress", "pm_showprogress", "pm_showsymbol",
    "pockurvenychbedencar", "police_speed_factor", "police_support", "policeitchforplayer",
    "policemanager_add", "policemanager_del", "policemanager_forcearrest", "policemanager_on",
    "policemanager_setspeed", "preloadmodel", "program_storage", "pumper_canwork",
    "racing_autoinvisible", "racing_change_model", "racing_mission6_init",
    "racing_mission6_start", "recaddactor", "recclear", "recload", "recloadfull", "recunload",
    "recwaitforend", "return", "rnd", "set_remote_actor", "set_remote_float",
    "set_remote_frame", "setaipriority", "setcitytrafficvisible", "setcompass", "setevent",
    "setfilmmusic", "setfreeride", "setlmlevel", "setmissionnameid", "setmissionnumber",
    "setmodeltocar", "setnoanimhit", "setnpckillevent", "setnullactor", "setnullframe",
    "setplayerfallevent", "setplayerfireevent", "setplayerhornevent", "settankhitcount",
    "settimeoutevent", "settraffsectorsnd", "showcardammage", "sound_getvolume",
    "sound_setvolume", "soundfade", "stopparticle", "stopsound", "stream_connect",
    "stream_create", "stream_destroy", "stream_fadevol", "stream_getpos", "stream_pause",
    "stream_play", "stream_setloop", "stream_setpos", "stream_stop", "subtitle",
    "taxidriver_enable", "timer_getinterval", "timer_setinterval", "timeroff", "timeron",
    "use_lightcache", "version_is_editor", "version_is_germany", "vlvp", "wagon_getlastnode",
    "wagon_setevent", "wait", "weather_preparebuffer", "weather_reset", "weather_setparam",
    "wingman_delindicator", "wingman_setindicator", "zatmyse",
};

// Names grouped by the prefixes matrix_, quat_ and vect_, in ASCII order like the command table;
// toList passes the order on unchanged, so a word added out of place also appears out of place in
// mathWords.
const char *const mathList[] = {
    "matrix_copy", "matrix_identity", "matrix_inverse", "matrix_mul", "matrix_zero", "quat_add",
    "quat_copy", "quat_dot", "quat_extract", "quat_getrotmatrix", "quat_inverse", "quat_make",
    "quat_mul_quat", "quat_mul_scl", "quat_normalize", "quat_rotbymatrix", "quat_setdir",
    "quat_slerp", "vect_add_vect", "vect_angleto", "vect_copy", "vect_inverse",
    "vect_magnitude", "vect_mul_matrix", "vect_mul_quat", "vect_mul_scl", "vect_mul_vect",
    "vect_normalize", "vect_set", "vect_sub_vect",
};

// Only two words, and not sorted: blockWords returns "label" before "event" because they stand in
// that order here.
const char *const blockList[] = {"label", "event"};

// The three declaration words, returned by declarationWords in this order.
const char *const declarationList[] = {"dim_flt", "dim_act", "dim_frm"};

// N is deduced from the array's own type, so a word added to any table is counted without a size
// kept by hand; for blockList N is 2. Only a true array binds to this reference parameter, so a
// table passed as a plain pointer would not compile.
template <std::size_t N>
QStringList toList(const char *const (&words)[N])
{
    QStringList list;
    // One allocation up front; the tables are small, so the cast to int cannot overflow.
    list.reserve(int(N));
    // Each word is read as Latin-1 and turned into its own QString; the words are plain ASCII,
    // which Latin-1 reads unchanged, so no word is altered on the way.
    for (const char *word : words)
        list.append(QLatin1String(word));
    // The list keeps the table's order, index for index.
    return list;
}

} // namespace

QStringList ScriptVocabulary::commandWords()
{
    // A new list of the whole command table on each call; a caller that asks often pays for the
    // copy each time unless it keeps the result.
    return toList(commandList);
}

QStringList ScriptVocabulary::mathWords()
{
    return toList(mathList);
}

QStringList ScriptVocabulary::blockWords()
{
    // Returns {"label", "event"}, a fresh copy each time.
    return toList(blockList);
}

QStringList ScriptVocabulary::declarationWords()
{
    return toList(declarationList);
}

QList<QStringList> ScriptVocabulary::tokenGroups()
{
    // Index 0 holds the command words and index 1 the math words; both lists are rebuilt here
    // through their accessors, so this call copies the whole command table again.
    return {commandWords(), mathWords()};
}

QList<QStringList> ScriptVocabulary::lineGroups()
{
    // Index 0 holds the block words and index 1 the declaration words, so lineGroups()[0] is
    // {"label", "event"}.
    return {blockWords(), declarationWords()};
}
