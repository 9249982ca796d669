// Turns the pinned health icon set into the app's SVG resources: for every drawing listed
// in drawings.txt (names with "_", the set's names with "-"), three complete documents:
//   <name>.mono.svg  the outline drawing, every path filled "black"
//   <name>.alt.svg   the solid drawing, every path filled "black"
//   <name>.duo.svg   the solid drawing filled "__SECONDARY__" under the outline drawing
//                    filled "__PRIMARY__", for two-colour rendering
// Usage: node generate.mjs <icons.json> <drawings.txt> <output folder>
import { readFileSync, writeFileSync, readdirSync, unlinkSync } from 'node:fs';
import { join } from 'node:path';

const [iconsPath, listPath, outDir] = process.argv.slice(2);
const set = JSON.parse(readFileSync(iconsPath, 'utf8'));
const size = 48;
if ((set.width ?? 16) !== size || (set.height ?? 16) !== size)
  throw new Error(`expected a ${size}x${size} set`);

// The set's bodies hold only <path> elements, optionally inside one <g>; anything else is
// refused so that a newer package cannot slip in markup that the resources do not expect.
function paths(name) {
  const icon = set.icons[name];
  if (!icon) throw new Error(`no icon "${name}" in the set`);
  if ((icon.width ?? size) !== size || (icon.height ?? size) !== size || icon.left || icon.top)
    throw new Error(`"${name}" is not a ${size}x${size} drawing`);
  const out = [];
  const inherited = [];
  for (const m of icon.body.matchAll(/<(\/?)(\w+)([^>]*?)(\/?)>/g)) {
    const [, closing, tag, rawAttrs, selfClosing] = m;
    const attrs = Object.fromEntries([...rawAttrs.matchAll(/([\w-]+)="([^"]*)"/g)].map(a => [a[1], a[2]]));
    if (tag === 'g') {
      if (closing) inherited.pop();
      else inherited.push(attrs['fill-rule']);
      continue;
    }
    if (tag !== 'path' || closing || !selfClosing) throw new Error(`unexpected <${closing}${tag}> in "${name}"`);
    for (const key of Object.keys(attrs))
      if (!['d', 'fill', 'fill-rule', 'clip-rule'].includes(key)) throw new Error(`unexpected ${key} in "${name}"`);
    if (!attrs.d) throw new Error(`path without data in "${name}"`);
    const rule = attrs['fill-rule'] ?? inherited.findLast(r => r !== undefined);
    out.push({ d: attrs.d, rule });
  }
  if (out.length === 0) throw new Error(`"${name}" has no paths`);
  return out;
}

function svg(layers) {
  const body = layers.flatMap(([ps, fill]) => ps.map(p =>
    `<path${p.rule ? ` fill-rule="${p.rule}" clip-rule="${p.rule}"` : ''} d="${p.d}" fill="${fill}"/>`));
  return `<svg width="${size}" height="${size}" viewBox="0 0 ${size} ${size}" fill="none" ` +
    `xmlns="http://www.w3.org/2000/svg">${body.join('')}</svg>\n`;
}

for (const old of readdirSync(outDir).filter(f => f.endsWith('.svg'))) unlinkSync(join(outDir, old));
const drawings = readFileSync(listPath, 'utf8').split('\n').map(s => s.trim()).filter(Boolean);
for (const drawing of drawings) {
  const solid = paths(drawing.replaceAll('_', '-'));
  const outline = paths(drawing.replaceAll('_', '-') + '-outline');
  writeFileSync(join(outDir, `${drawing}.mono.svg`), svg([[outline, 'black']]));
  writeFileSync(join(outDir, `${drawing}.alt.svg`), svg([[solid, 'black']]));
  writeFileSync(join(outDir, `${drawing}.duo.svg`), svg([[solid, '__SECONDARY__'], [outline, '__PRIMARY__']]));
}
console.log(`${drawings.length} drawings -> ${outDir}`);
