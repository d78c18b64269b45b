// The calendar of 1901..2050 computed from first principles with astronomy-engine: new moons,
// the Sun's apparent longitude, and the rules of the Chinese calendar. This is the independent
// second source that the generated tables are checked against, and the source of the test
// reference file.
//
// Rules:
// - A month begins on the China-time day of a new moon and ends the day before the next one.
// - The month containing the winter solstice (longitude 270°) is month 11. The months from one
//   month 11 up to the next form a sui; when a sui has 13 months, the first of them without a
//   principal term (a longitude that is a multiple of 30°) is the leap month and repeats the
//   number of the month before it.
// - China time is UTC+8. Before 1929 the almanac was computed for Beijing's local mean time
//   (UTC+7:45:40), and its month starts follow that: new moons and the principal terms used to
//   place them are taken in local mean time before 1929-01-01.
// - The Qing almanac, in force until 1911, was computed with 18th-century solar and lunar
//   tables whose new moons differ from modern ones by several minutes, so a modern computation
//   cannot tell its day for a new moon within minutes of midnight. For those new moons the day
//   the almanac printed is taken from QING_ALMANAC_NEW_MOONS below; every such new moon of the
//   Qing years must be listed there, and nothing else may be.
// - The solar-term days of the term table are always the days in UTC+8.

import { FIRST_YEAR, LAST_YEAR, MS_PER_DAY, dayNumberFromIso, isoFromDayNumber } from './common.mjs';

const UTC8_SECONDS = 8 * 3600;
const BEIJING_MEAN_SECONDS = 7 * 3600 + 45 * 60 + 40;
const ALMANAC_UTC8_FROM_MS = Date.UTC(1929, 0, 1) - UTC8_SECONDS * 1000;

const QING_ALMANAC_END_MS = Date.UTC(1912, 0, 1) - BEIJING_MEAN_SECONDS * 1000;
const QING_UNDECIDABLE_MINUTES = 10;

// Near-midnight new moons of the Qing years: computed local-mean-time instant -> printed day.
// 1906-04-23 23:52:45: the almanac began month 4 on 04-24 (as the observatory tables have it).
// 1911-01-01 00:07:18: the almanac began month 12 of 1910 on 01-01.
const QING_ALMANAC_NEW_MOONS = new Map([
    ['1906-04-23T23:52', '1906-04-24'],
    ['1911-01-01T00:07', '1911-01-01'],
]);

function dayNumber(time, offsetSeconds) {
    return Math.floor((time.date.getTime() + offsetSeconds * 1000) / MS_PER_DAY);
}

// The day of an event as the almanac counted it when placing months.
function almanacDay(time) {
    const offset = time.date.getTime() < ALMANAC_UTC8_FROM_MS ? BEIJING_MEAN_SECONDS : UTC8_SECONDS;
    return dayNumber(time, offset);
}

// Events closer to midnight than this (in the clock that decides their day) are reported.
const CLOSE_CALL_SECONDS = 180;

function secondsFromMidnight(ms) {
    const s = ((Math.round(ms / 1000) % 86400) + 86400) % 86400;
    return Math.min(s, 86400 - s);
}

function noteCloseCall(closeCalls, what, ms, offsetSeconds) {
    const local = ms + offsetSeconds * 1000;
    if (closeCalls && secondsFromMidnight(local) < CLOSE_CALL_SECONDS) {
        const zone = offsetSeconds === UTC8_SECONDS ? 'UTC+8' : 'UTC+7:45:40';
        closeCalls.push(`${what} at ${new Date(local).toISOString().slice(0, 19)} ${zone}`);
    }
}

function newMoonDays(A, fromMs, toMs, closeCalls) {
    const days = [];
    const recordsUsed = new Set();
    let t = A.MakeTime(new Date(fromMs));
    for (;;) {
        const nm = A.SearchMoonPhase(0, t, 40);
        if (nm.date.getTime() > toMs) break;
        const ms = nm.date.getTime();
        let day = almanacDay(nm);
        noteCloseCall(closeCalls, 'new moon', ms, ms < ALMANAC_UTC8_FROM_MS ? BEIJING_MEAN_SECONDS : UTC8_SECONDS);
        if (ms < QING_ALMANAC_END_MS) {
            const local = ms + BEIJING_MEAN_SECONDS * 1000;
            const minuteOfDay = ((Math.floor(local / 60000) % 1440) + 1440) % 1440;
            if (Math.min(minuteOfDay, 1440 - minuteOfDay) < QING_UNDECIDABLE_MINUTES) {
                const key = new Date(local).toISOString().slice(0, 16);
                const printed = QING_ALMANAC_NEW_MOONS.get(key);
                if (!printed) throw new Error(`no almanac record for the new moon of ${key} (local mean time)`);
                day = dayNumberFromIso(printed);
                recordsUsed.add(key);
            }
        }
        days.push(day);
        t = nm.AddDays(20);
    }
    if (recordsUsed.size !== QING_ALMANAC_NEW_MOONS.size) throw new Error('an almanac record matches no new moon');
    return days;
}

// Principal terms from the winter solstice on or after fromMs; returns their almanac days and
// which of them are winter solstices.
function principalTerms(A, fromMs, toMs) {
    const terms = [];
    let t = A.MakeTime(new Date(fromMs));
    let lon = 270;
    for (;;) {
        const found = A.SearchSunLongitude(lon, t, 40);
        if (found.date.getTime() > toMs) return terms;
        terms.push({ day: almanacDay(found), solstice: lon === 270 });
        lon = (lon + 30) % 360;
        t = found.AddDays(20);
    }
}

function lunarYears(A, closeCalls) {
    const from = Date.UTC(FIRST_YEAR - 2, 10, 1);
    const to = Date.UTC(LAST_YEAR + 2, 2, 1);
    const moons = newMoonDays(A, from, to, closeCalls);
    const terms = principalTerms(A, Date.UTC(FIRST_YEAR - 2, 11, 1), to);

    // Month i runs from moons[i] to moons[i + 1] - 1.
    const monthOf = (day) => {
        let i = moons.length - 2;
        while (moons[i] > day) i--;
        return i;
    };
    const hasPrincipal = new Array(moons.length - 1).fill(false);
    const solsticeMonths = [];
    for (const term of terms) {
        if (term.day >= moons[moons.length - 1]) break;
        const i = monthOf(term.day);
        hasPrincipal[i] = true;
        if (term.solstice) solsticeMonths.push(i);
    }

    // Number the months sui by sui.
    const labels = [];
    for (let s = 0; s + 1 < solsticeMonths.length; s++) {
        const a = solsticeMonths[s];
        const b = solsticeMonths[s + 1];
        if (b - a !== 12 && b - a !== 13) throw new Error(`a sui of ${b - a} months`);
        let leap = -1;
        if (b - a === 13) {
            for (let i = a + 1; i < b && leap < 0; i++) if (!hasPrincipal[i]) leap = i;
        }
        let number = 11;
        for (let i = a; i < b; i++) {
            if (i === leap) {
                labels.push({ index: i, month: number, leap: true });
                continue;
            }
            if (i !== a) number = (number % 12) + 1;
            labels.push({ index: i, month: number, leap: false });
        }
    }

    const years = [];
    let current = null;
    for (const label of labels) {
        const start = moons[label.index];
        const days = moons[label.index + 1] - start;
        if (label.month === 1 && !label.leap) {
            const firstDay = isoFromDayNumber(start);
            const year = Number(firstDay.slice(0, 4));
            current = { year, firstDay, months: [] };
            if (year >= FIRST_YEAR && year <= LAST_YEAR) years.push(current);
        }
        if (current) current.months.push({ month: label.month, leap: label.leap, days });
    }
    if (years.length !== LAST_YEAR - FIRST_YEAR + 1 || years[0].year !== FIRST_YEAR) {
        throw new Error('lunar years do not cover the table range');
    }
    return years;
}

// Term days (UTC+8) of each Gregorian year, January's first term first.
function solarTermDays(A, closeCalls) {
    const result = [];
    for (let y = FIRST_YEAR; y <= LAST_YEAR; y++) {
        const days = [];
        for (let m = 1; m <= 12; m++) {
            const firstLon = (285 + 30 * (m - 1)) % 360;
            let t = A.MakeTime(new Date(Date.UTC(y, m - 1, 1) - MS_PER_DAY));
            for (const lon of [firstLon, (firstLon + 15) % 360]) {
                const found = A.SearchSunLongitude(lon, t, 40);
                noteCloseCall(closeCalls, `solar longitude ${lon}°`, found.date.getTime(), UTC8_SECONDS);
                const iso = isoFromDayNumber(dayNumber(found, UTC8_SECONDS));
                if (Number(iso.slice(0, 4)) !== y || Number(iso.slice(5, 7)) !== m) {
                    throw new Error(`term at ${lon}° of ${y}-${m} falls on ${iso}`);
                }
                days.push(Number(iso.slice(8, 10)));
                t = found.AddDays(1);
            }
        }
        result.push(days);
    }
    return result;
}

// closeCalls, when given, receives a line for every new moon and solar term within three
// minutes of the midnight that decides its day.
export function computeAstronomicalCalendar(Astronomy, closeCalls = null) {
    return { years: lunarYears(Astronomy, closeCalls), terms: solarTermDays(Astronomy, closeCalls) };
}
