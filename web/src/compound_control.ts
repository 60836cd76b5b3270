// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The "Compounds…" control beside "Open Mixture…": it opens and closes the compound picker,
// whose code, the full core and the compound table arrive on its first use.

import { opened_mixtures } from "./mixtures";
import { load_part } from "./release";
import type { LibraryPick } from "./state";

const $ = (id: string) => document.getElementById(id) as HTMLElement;

export async function compound_picker(): Promise<typeof import("./compounds")> {
    const compounds = await import("./compounds");
    await compounds.load_compound_table();
    return compounds;
}

// `use`: the picked pair's mixture, opened, becomes the one every view uses.
export async function toggle_picker(use: (pick: LibraryPick, bytes: Uint8Array) => void): Promise<void> {
    const box = $("compound-picker");
    const button = $("compounds-open");
    if (!box.hidden) {
        box.hidden = true;
        button.setAttribute("aria-expanded", "false");
        return;
    }
    const status = $("mixture-status");
    status.textContent = "Loading the compound library…";
    const compounds = await load_part("The compound library", compound_picker);
    status.textContent = "";
    if (!compounds) {
        return;
    }
    if (!box.hasChildNodes()) {
        compounds.build_picker(box, (pick) => {
            const made = compounds.open_pick(pick);
            if ("refusal" in made) {
                return made.refusal;
            }
            status.textContent = `Opened ${opened_mixtures().find((m) => m.library === pick)?.name ?? pick.compounds.join("-")}`;
            use(pick, made.bytes);
            return undefined;
        });
    }
    box.hidden = false;
    button.setAttribute("aria-expanded", "true");
    $("compound-search").focus();
}
