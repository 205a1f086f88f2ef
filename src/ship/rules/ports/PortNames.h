/*
 * Numbers for the ports, running on from 1 so that 0 names no port, and the kinds of port.
 */
#pragma once

namespace Velmora {

/// Ids only: the player reads a port record's `_name`.
enum class PortNames {
    None = -1,
    Golden_Morion = 1,
    // Counts on from the entry above, so this is 2; a name put in between shifts the number of
    // every later one.
    Ironclad_Bastion,
    Obsidian_Beacon,
    Central_Meridian,
    Porto_Luff,
    Grand_Ombelico,
    Wide_Berth,
    Doldrum_Funnel,
    Almo_Helm,
    Taiwan,
    Seahorse_Shores,
    Pearly_Marina,
    Albatross,
    Breakwater,
    Sloop_Moor,
    Capuchin_Seashell,
    Killjoy_Hook,
    PortofKestry,
    Alma_Bury,
    Lazyjacks,
    Talon_Dwelling,
    Ox_Eye_Narrows,
    Fray_Tempesta,
    Barracuda_Den,
    Fray_Aurora,
};

enum class TownPortType { Pirates, Colony, None };

}  // namespace Velmora
