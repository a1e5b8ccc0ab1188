// Each landscape assets/themes/<id>_<name>.svg gives a framed card and a blurred level background.
import { svgDocument } from '../lib/svg.mjs';

/** Covers every screen from 720x1600 to 960x1280. */
const scene = { width: 960, height: 1600 };
const card = { width: 240, height: 320, radius: 26, frame: 9, lip: 6 };

const blur = {
  deviation: 13,
  /** Pixels to a unit: a blurred picture has no detail to lose. */
  scale: 0.25,
  /** Keeps snow, sand and cloud darker than the face of a tile. */
  veil: 'fill="#16306B" opacity="0.17"',
  /** Gives back the colour that the veil takes. */
  saturation: 1.2,
};

/** The landscape filling a rectangle, cropped about its centre. */
function placed(landscape, x, y, width, height) {
  return landscape.replace(
    /<svg\b[^>]*>/,
    `<svg x="${x}" y="${y}" width="${width}" height="${height}"
       viewBox="0 0 ${scene.width} ${scene.height}" preserveAspectRatio="xMidYMid slice">`,
  );
}

function cardOf(landscape) {
  const { width, height, radius, frame, lip } = card;
  const [innerWidth, innerHeight] = [width - 2 * frame, height - lip - 2 * frame];
  const opening = `x="${frame}" y="${frame}" width="${innerWidth}" height="${innerHeight}"
    rx="${radius - frame}"`;
  return svgDocument(
    width,
    height,
    `<clipPath id="card-opening"><rect ${opening}/></clipPath>
     <rect width="${width}" height="${height}" rx="${radius}" fill="#D9A55B"/>
     <rect x="2" y="2" width="${width - 4}" height="${height - lip - 4}" rx="${radius - 2}"
       fill="#FFF6E3"/>
     <g clip-path="url(#card-opening)">${placed(landscape, frame, frame, innerWidth, innerHeight)}</g>
     <rect ${opening} fill="none" stroke="#6B4423" stroke-opacity="0.25" stroke-width="1.5"/>`,
  );
}

/** Blurring thins the rim; setting alpha back to 1 restores it in its own colours, not darkened. */
function backgroundOf(landscape) {
  const { width, height } = scene;
  return svgDocument(
    width,
    height,
    `<filter id="background-blur" color-interpolation-filters="sRGB">
       <feGaussianBlur stdDeviation="${blur.deviation}"/>
       <feComponentTransfer><feFuncA type="linear" slope="0" intercept="1"/></feComponentTransfer>
       <feColorMatrix type="saturate" values="${blur.saturation}"/>
     </filter>
     <g filter="url(#background-blur)">${placed(landscape, 0, 0, width, height)}</g>
     <rect width="${width}" height="${height}" ${blur.veil}/>`,
  );
}

export default function themes({ list, read }) {
  return list('themes').flatMap((file) => {
    const id = /^(0|[1-9]\d*)_\w+\.svg$/.exec(file)?.[1];
    if (id === undefined) throw new Error(`${file} is not named <id>_<name>.svg`);
    const landscape = read(`themes/${file}`);
    const background = `Bg/bg_${id}`;
    return [
      { path: `Themes/theme_${id}`, svg: cardOf(landscape) },
      // Only one background shows at a time, so each has a page to itself.
      { path: background, svg: backgroundOf(landscape), scale: blur.scale, page: background },
    ];
  });
}
