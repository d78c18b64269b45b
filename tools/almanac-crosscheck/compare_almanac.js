#!/usr/bin/env node
// Compares the almanac columns of `qelmora-cal --tsv` over 1901-01-01 to 2050-12-31 with the
// lunar-javascript library (npm package lunar-javascript by 6tail, MIT), an independent public
// implementation of the same almanac rules.
//
//   mkdir /tmp/almanac-reference && npm install --prefix /tmp/almanac-reference lunar-javascript
//   node tools/almanac-crosscheck/compare_almanac.js /tmp/almanac-reference [build/cli/qelmora-cal]
//
// The library is installed outside the source tree and never committed. The script prints, per
// column, how many days differ and the distinct pairs (ours -> the library's) with their counts
// and first date, so that a difference of wording shows as one pair over many days.
'use strict';

const path = require('path');
const { execFileSync } = require('child_process');

function usage() {
    console.error('usage: compare_almanac.js LIBRARY_FOLDER [QELMORA_CAL]');
    console.error('  LIBRARY_FOLDER: a folder in which `npm install lunar-javascript` was run');
    process.exit(2);
}

const libraryFolder = process.argv[2];
if (!libraryFolder) usage();
const qelmoraCal = process.argv[3] || path.join(__dirname, '..', '..', 'build', 'cli', 'qelmora-cal');
const { Solar } = require(path.resolve(libraryFolder, 'node_modules', 'lunar-javascript'));

// The library's answer for each of our columns.
const reference = {
    day_nayin: (l) => l.getDayNaYin(),
    clash: (l) => '冲' + l.getDayChongShengXiao() + '(' + l.getDayChongGan() + l.getDayChong() + ')',
    sha: (l) => '煞' + l.getDaySha(),
    pengzu: (l) => l.getPengZuGan() + ' ' + l.getPengZuZhi(),
    day_god: (l) => l.getDayTianShen(),
    day_god_kind: (l) => l.getDayTianShenType(),
    mansion: (l) => l.getXiu() + l.getZheng() + l.getAnimal(),
    mansion_luck: (l) => l.getXiuLuck(),
    // The library puts a blank between the place and the direction: 碓磨厕 外东南.
    fetus_god: (l) => l.getDayPositionTai().replace(/ /g, ''),
    xi_shen: (l) => l.getDayPositionXiDesc(),
    cai_shen: (l) => l.getDayPositionCaiDesc(),
    pentad: (l) => l.getWuHou(),
    // The library's first twelve hours are 子 (from midnight) to 亥; its thirteenth is the late 子
    // hour of the next day.
    hours: (l) => l.getTimes().slice(0, 12).map((t) => t.getGanZhi() + t.getTianShenLuck()).join(' '),
};

const tsv = execFileSync(qelmoraCal, ['--tsv', '1901-01-01', '2050-12-31'], { maxBuffer: 1 << 30 }).toString();
const lines = tsv.split('\n').filter((line) => line.length > 0);
const header = lines[0].split('\t');
const column = Object.fromEntries(header.map((name, index) => [name, index]));
for (const name of Object.keys(reference)) {
    if (!(name in column)) {
        console.error(`qelmora-cal --tsv has no column ${name}`);
        process.exit(2);
    }
}

const differences = Object.fromEntries(Object.keys(reference).map((name) => [name, new Map()]));
let termDaysDiffering = 0;
const termDayExamples = [];
for (const line of lines.slice(1)) {
    const cells = line.split('\t');
    const [year, month, day] = cells[column.date].split('-').map(Number);
    const lunar = Solar.fromYmd(year, month, day).getLunar();
    for (const [name, answer] of Object.entries(reference)) {
        const ours = cells[column[name]];
        const theirs = answer(lunar);
        if (ours === theirs) continue;
        const key = `${ours} -> ${theirs}`;
        const seen = differences[name].get(key);
        if (seen) seen.count += 1;
        else differences[name].set(key, { count: 1, first: cells[column.date] });
    }
    // Solar-term days: ours come from the Hong Kong Observatory's table, the library computes its
    // own; a term a day apart moves the pentads and the solar-term month after it.
    const ourTerm = cells[column.term_name];
    const theirTerm = lunar.getJieQi();
    if (ourTerm !== theirTerm) {
        termDaysDiffering += 1;
        if (termDayExamples.length < 10) termDayExamples.push(`${cells[column.date]} ${ourTerm || '-'} -> ${theirTerm || '-'}`);
    }
}

const days = lines.length - 1;
console.log(`days compared: ${days} (1901-01-01 to 2050-12-31)`);
console.log(`solar-term days differing: ${termDaysDiffering}${termDayExamples.length ? ' (' + termDayExamples.join(', ') + ')' : ''}`);
for (const [name, pairs] of Object.entries(differences)) {
    const total = [...pairs.values()].reduce((sum, pair) => sum + pair.count, 0);
    console.log(`${name}: ${total} days differ`);
    const sorted = [...pairs.entries()].sort((a, b) => b[1].count - a[1].count);
    for (const [key, pair] of sorted.slice(0, 12)) console.log(`  ${pair.count} days, first ${pair.first}: ${key}`);
    if (sorted.length > 12) console.log(`  … ${sorted.length - 12} more pairs`);
}
