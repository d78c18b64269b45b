// Checks engine/calendar_data.hpp against the astronomical computation of astronomical.mjs,
// table by table and year by year, and prints every disagreement and a summary. Exits non-zero
// on any disagreement.
//
// With --write-reference it also writes tests/engine/data/reference_calendar.txt, the
// astronomical calendar the engine's differential test compares against.

import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import {
    FIRST_YEAR, LAST_YEAR, REPO_ROOT, compareModels, decodeTables, encodeTables, leapMonthOf,
    loadPackage, parseHeaderTables,
} from './common.mjs';
import { computeAstronomicalCalendar } from './astronomical.mjs';

const HEADER = path.join(REPO_ROOT, 'engine', 'calendar_data.hpp');
const REFERENCE = path.join(REPO_ROOT, 'tests', 'engine', 'data', 'reference_calendar.txt');

const astronomy = loadPackage('astronomy-engine');
const closeCalls = [];
const astronomical = computeAstronomicalCalendar(astronomy.module, closeCalls);

const packed = parseHeaderTables(readFileSync(HEADER, 'utf8'));
const sizes = [packed.monthLengths.length, packed.leapMonths.length, packed.solarTerms.length];
if (sizes.join() !== '150,75,1800') {
    console.error(`calendar_data.hpp has tables of ${sizes.join(', ')} entries, expected 150, 75, 1800`);
    process.exit(1);
}
const header = decodeTables(packed);

// The decoded model must re-encode to the very bytes of the header (no stray bits).
const reencoded = encodeTables(header);
const strayBits = [];
for (const key of ['monthLengths', 'leapMonths', 'solarTerms']) {
    reencoded[key].forEach((v, i) => {
        if (v !== packed[key][i]) strayBits.push(`${key}[${i}]: 0x${packed[key][i].toString(16)}`);
    });
}

const disagreements = compareModels(header, astronomical, 'calendar_data.hpp', 'astronomical');
const yearsOff = new Set(disagreements.filter((d) => d.startsWith('lunar year') || d.startsWith('leap byte'))
    .map((d) => d.match(/\d{4}/)[0])).size;
const termsOff = disagreements.filter((d) => d.startsWith('term')).length;

for (const s of strayBits) console.log(`entry does not decode cleanly: ${s}`);
for (const d of disagreements) console.log(d);
console.log(`events within three minutes of midnight (astronomy-engine ${astronomy.version}):`);
for (const c of closeCalls) console.log(`  ${c}`);
const years = LAST_YEAR - FIRST_YEAR + 1;
console.log(`lunar years: ${years - yearsOff} of ${years} agree; `
    + `leap years: ${header.years.filter((y) => leapMonthOf(y)).length} in the header, `
    + `${astronomical.years.filter((y) => leapMonthOf(y)).length} computed; `
    + `solar terms: ${years * 24 - termsOff} of ${years * 24} agree`);

if (process.argv.includes('--write-reference')) {
    const lines = [
        '# Reference calendar for the differential test of the lunar conversion and the solar terms.',
        `# Computed from first principles with astronomy-engine ${astronomy.version} (new moons and the Sun's`,
        '# apparent longitude), independently of the built-in tables. Days are in China (UTC+8); before',
        '# 1929 months are placed in Beijing local mean time (UTC+7:45:40) as the almanac then was, and',
        '# the two near-midnight new moons of the Qing almanac (1906-04, 1911-01) take its printed day.',
        '# Regenerate from the repository root, with the packages of tools/calendar-tables installed by',
        '# `npm ci --prefix <scratch>` in a scratch folder outside the repository:',
        '#   CALENDAR_TABLES_DEPS=<scratch> node tools/calendar-tables/crosscheck.mjs --write-reference',
        '#',
        '# Y <lunar year> <first day> <month lengths in calendar order; a leap month is prefixed L>',
        '# T <Gregorian year> <24 term days of the month: January first term, January second, February ...>',
    ];
    for (const y of astronomical.years) {
        const months = y.months.map((m) => `${m.leap ? 'L' : ''}${m.days}`).join(' ');
        lines.push(`Y ${y.year} ${y.firstDay} ${months}`);
    }
    astronomical.terms.forEach((days, i) => lines.push(`T ${FIRST_YEAR + i} ${days.join(' ')}`));
    writeFileSync(REFERENCE, `${lines.join('\n')}\n`);
    console.log(`wrote ${path.relative(REPO_ROOT, REFERENCE)}`);
}

process.exit(disagreements.length || strayBits.length ? 1 : 0);
