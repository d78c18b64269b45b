// Shared pieces of the calendar-table tools: loading the npm packages from the scratch folder,
// the calendar model both sources are reduced to, and the packed table encodings that
// engine/calendar_data.hpp holds.
//
// The model of one source:
//   years: one entry per lunar year 1901..2050,
//          { year, firstDay: 'YYYY-MM-DD', months: [{ month: 1..12, leap: bool, days: 29|30 }] }
//          with the months in calendar order (a leap month right after the month it repeats);
//   terms: one entry per Gregorian year 1901..2050, 24 day-of-month numbers in China time,
//          January's first term first (term 2m-1 is month m's first term, term 2m its second).

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const FIRST_YEAR = 1901;
export const LAST_YEAR = 2050;
export const YEAR_COUNT = LAST_YEAR - FIRST_YEAR + 1;

export const TOOL_DIR = path.dirname(fileURLToPath(import.meta.url));
export const REPO_ROOT = path.resolve(TOOL_DIR, '..', '..');

// The packages are installed with `npm ci` in a scratch folder outside the repository; the
// folder holding that node_modules is named by CALENDAR_TABLES_DEPS (default: this folder).
export function loadPackage(name) {
    const base = process.env.CALENDAR_TABLES_DEPS
        ? path.resolve(process.env.CALENDAR_TABLES_DEPS)
        : TOOL_DIR;
    const require = createRequire(path.join(base, 'package.json'));
    const module = require(name);
    const manifest = path.join(path.dirname(require.resolve(name)), 'package.json');
    const packageFile = readFileSync(manifest, 'utf8');
    const version = JSON.parse(packageFile).version;
    return { module, version };
}

// --- day numbers (days since 1970-01-01) and ISO dates ---------------------------------------

export const MS_PER_DAY = 86400000;

export function isoFromDayNumber(dayNumber) {
    return new Date(dayNumber * MS_PER_DAY).toISOString().slice(0, 10);
}

export function dayNumberFromIso(iso) {
    const [y, m, d] = iso.split('-').map(Number);
    return Date.UTC(y, m - 1, d) / MS_PER_DAY;
}

// --- packed tables ----------------------------------------------------------------------------

// Month lengths of one lunar year in calendar order from bit 15 downward; a set bit is a 30-day
// month. The leap month takes the bit right below the month it repeats, so a leap year uses
// bits 15..3 and a common year bits 15..4.
export function encodeMonthLengths(yearEntry) {
    let bits = 0;
    yearEntry.months.forEach((m, i) => {
        if (m.days === 30) bits |= 1 << (15 - i);
    });
    return bits;
}

export function leapMonthOf(yearEntry) {
    const leap = yearEntry.months.find((m) => m.leap);
    return leap ? leap.month : 0;
}

// Two years a byte: the earlier year (1901 + 2k) in the high nibble of byte k.
export function encodeLeapMonths(years) {
    const bytes = new Array(YEAR_COUNT / 2).fill(0);
    years.forEach((y, i) => {
        const nibble = leapMonthOf(y);
        bytes[i >> 1] |= i % 2 === 0 ? nibble << 4 : nibble;
    });
    return bytes;
}

// One byte a Gregorian month: high nibble 15 - day of the first term (days 3..9), low nibble
// day of the second term - 15 (days 18..24).
export function encodeSolarTerms(terms) {
    const bytes = [];
    terms.forEach((days) => {
        for (let m = 0; m < 12; m++) {
            const first = days[2 * m];
            const second = days[2 * m + 1];
            if (first < 3 || first > 9 || second < 18 || second > 24) {
                throw new Error(`term days out of the packable range: ${first}, ${second}`);
            }
            bytes.push(((15 - first) << 4) | (second - 15));
        }
    });
    return bytes;
}

export function encodeTables(model) {
    return {
        monthLengths: model.years.map(encodeMonthLengths),
        leapMonths: encodeLeapMonths(model.years),
        solarTerms: encodeSolarTerms(model.terms),
    };
}

// --- comparing two sources --------------------------------------------------------------------

export function hex(value, width) {
    return value.toString(16).toUpperCase().padStart(width, '0');
}

function describeYear(y) {
    return `${y.firstDay} ` + y.months.map((m) => `${m.leap ? 'L' : ''}${m.days}`).join(' ');
}

// Compares the three tables entry by entry (and the first day of each lunar year, which the
// tables fix only through 1901's), returns the list of disagreements as text lines.
export function compareModels(a, b, nameA, nameB) {
    const ta = encodeTables(a);
    const tb = encodeTables(b);
    const lines = [];
    for (let i = 0; i < YEAR_COUNT; i++) {
        const year = FIRST_YEAR + i;
        const ya = a.years[i];
        const yb = b.years[i];
        if (ta.monthLengths[i] !== tb.monthLengths[i] || leapMonthOf(ya) !== leapMonthOf(yb)
            || ya.firstDay !== yb.firstDay) {
            lines.push(`lunar year ${year}: ${nameA} ${hex(ta.monthLengths[i], 4)} leap ${leapMonthOf(ya)} `
                + `[${describeYear(ya)}] | ${nameB} ${hex(tb.monthLengths[i], 4)} leap ${leapMonthOf(yb)} `
                + `[${describeYear(yb)}]`);
        }
    }
    for (let k = 0; k < ta.leapMonths.length; k++) {
        if (ta.leapMonths[k] !== tb.leapMonths[k]) {
            lines.push(`leap byte ${k} (${FIRST_YEAR + 2 * k}/${FIRST_YEAR + 2 * k + 1}): `
                + `${nameA} ${hex(ta.leapMonths[k], 2)} | ${nameB} ${hex(tb.leapMonths[k], 2)}`);
        }
    }
    for (let i = 0; i < YEAR_COUNT; i++) {
        for (let t = 0; t < 24; t++) {
            if (a.terms[i][t] !== b.terms[i][t]) {
                const month = (t >> 1) + 1;
                lines.push(`term ${t + 1} of ${FIRST_YEAR + i} (month ${month}, ${t % 2 ? 'second' : 'first'}): `
                    + `${nameA} day ${a.terms[i][t]} | ${nameB} day ${b.terms[i][t]}`);
            }
        }
    }
    return lines;
}

// --- reading the generated header back --------------------------------------------------------

// The first day of lunar year 1901; the tables fix every later first day through the month
// lengths.
export const FIRST_LUNAR_NEW_YEAR = '1901-02-19';

export function parseHeaderTables(text) {
    const array = (name) => {
        const match = text.match(new RegExp(`${name}\\{([^}]*)\\}`));
        if (!match) throw new Error(`${name} not found`);
        const body = match[1].replace(/\/\/[^\n]*/g, '');
        return [...body.matchAll(/0x([0-9A-Fa-f]+)/g)].map((m) => parseInt(m[1], 16));
    };
    return {
        monthLengths: array('kLunarMonthLengths'),
        leapMonths: array('kLunarLeapMonths'),
        solarTerms: array('kSolarTermDays'),
    };
}

// The calendar model the packed tables describe.
export function decodeTables(tables) {
    const years = [];
    let first = dayNumberFromIso(FIRST_LUNAR_NEW_YEAR);
    for (let i = 0; i < YEAR_COUNT; i++) {
        const byte = tables.leapMonths[i >> 1];
        const leap = i % 2 === 0 ? byte >> 4 : byte & 0x0F;
        const order = [];
        for (let m = 1; m <= 12; m++) {
            order.push({ month: m, leap: false });
            if (m === leap) order.push({ month: m, leap: true });
        }
        const months = order.map((m, k) => ({ ...m, days: (tables.monthLengths[i] >> (15 - k)) & 1 ? 30 : 29 }));
        years.push({ year: FIRST_YEAR + i, firstDay: isoFromDayNumber(first), months });
        first += months.reduce((s, m) => s + m.days, 0);
    }
    const terms = [];
    for (let i = 0; i < YEAR_COUNT; i++) {
        const days = [];
        for (let m = 0; m < 12; m++) {
            const b = tables.solarTerms[i * 12 + m];
            days.push(15 - (b >> 4), 15 + (b & 0x0F));
        }
        terms.push(days);
    }
    return { years, terms };
}
