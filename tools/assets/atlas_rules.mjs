// Which sprites share a page. Those drawn together belong together: a page is one draw call, and
// only the pages in use stay in memory.

/** The first rule that matches a sprite's path names its group. */
const rules = [
  [/^(ui|icons|fx|rewards)\//, () => 'ui'],
  [/^rigs\/([^/]+)\//, (match) => `rigs-${match[1]}`],
  [/^([^/]+)\//, (match) => match[1]],
  [/^/, () => 'loose'],
];

/** A picture of more pixels than this has a page to itself, unless it names a group. */
const largePicturePixels = 600_000;

/** Groups that are drawn all at once have large pages. Of the others, only a part need be loaded. */
export const maxPageSideOf = (group) => (/^(ui$|Tiles$|buildings|miniatures)/.test(group) ? 2048 : 1024);

/** The page group of a sprite. */
export function groupOf(sprite) {
  if (sprite.page) return sprite.page;
  if (sprite.pixelWidth * sprite.pixelHeight > largePicturePixels) return sprite.path;
  const [pattern, name] = rules.find(([candidate]) => candidate.test(sprite.path));
  return name(pattern.exec(sprite.path));
}
